#pragma once

#include <cstdint>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

/// The slots of the default entities; 9, 11 and 13 name no slot.
enum class TmDefault : std::uint16_t {
    kTime = 0,
    kScene = 1,
    kSimulationTrack = 2,
    kSimulationClip = 3,
    kAnimationTrack = 4,
    kAnimationClip = 5,
    kInstrument = 6,
    kPerspectiveCamera = 7,
    kTopCamera = 8,
    kLeftCamera = 10,
    kFrontCamera = 12,
    kViewport1 = 14,
    kViewport2 = 15,
    kViewport3 = 16,
    kViewport4 = 17,
};

namespace Tumbra::Scene {

/// Creates the default entities, their memberships and connections, and
/// makes the default scene current; kSuccess. Start-up calls it once, after
/// the archetype objects exist.
TmStatus init();

/// The entity of a slot; std::out_of_range ("unordered_map::at: key not
/// found") for a slot that is empty (every slot before `init`).
ecs::entity getDefault(TmDefault slot);

}  // namespace Tumbra::Scene
