#pragma once

#include <string>

namespace Tumbra::Serialise {

/// Sends the pre-export events as the scene writer does, then gives the
/// manipulator's current solver as a JSON document: {"solverEntity": its
/// 32-bit value as a signed integer (the null entity -1), "solverPath": its
/// path when it is alive, else ""}. The argument has no effect.
std::string manipulatorToJson(bool unused);

}  // namespace Tumbra::Serialise
