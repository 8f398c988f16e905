#include "scene/serialise/user_data.h"

#include <cstdint>

Tumbra::ecs::entity UserDataToEntity(void* userData) {
    return Tumbra::ecs::entity{
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(userData))};
}
