#pragma once

#include <string>

#include "core/export.h"

/// The simulation's running statistics as a JSON document (Tumbra::Serialise::report).
TM_API std::string TmReport();
/// The manipulator's current solver as a JSON document; the argument has no
/// effect (Tumbra::Serialise::manipulatorToJson).
TM_API std::string TmSerialiseManipulatorToJson(bool unused);
