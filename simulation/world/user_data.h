#pragma once

#include <cstdint>

#include "core/ecs/entity.h"

namespace Tumbra {

/// The entity's 32-bit value as an object's user data, zero-extended to a
/// pointer; UserDataToEntity (scene/serialise/user_data.h) turns it back.
inline void* EntityToUserData(ecs::entity entity) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(ecs::to_integral(entity)));
}

}  // namespace Tumbra
