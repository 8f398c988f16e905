#pragma once

#include "core/ecs/entity.h"

/// The entity a physics object stands for, from its user-data pointer, which
/// holds the entity's value as an integer: the pointer's low 32 bits.
Tumbra::ecs::entity UserDataToEntity(void* userData);
