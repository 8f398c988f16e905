#pragma once

#include <string>

#include "core/ecs/entity.h"
#include "core/export.h"

// The scene document: Tumbra::Serialise::toJson and its liveness test. An
// exception while writing (of a pre-export handler of the script layer)
// reaches the caller.

TM_API std::string TmSerialiseToJson(bool first, bool animation, bool third);
TM_API bool TmSerialiseIsAlive(Tumbra::ecs::entity entity);
