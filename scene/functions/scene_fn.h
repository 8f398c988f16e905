#pragma once

#include <cstdint>
#include <vector>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/shared/enums.h"

/// The frames and buffer indices of one scene (a solver with its time,
/// settings and three frame buffers): a handle, copied by value, owning
/// nothing. Each operation is the Tumbra::Scene frame function of its name
/// on this scene; none marks anything dirty.
class TM_API TmSceneFn {
public:
    explicit TmSceneFn(Tumbra::ecs::entity scene) : scene(scene) {}

    std::int32_t getCurrentFrame() const;
    /// Stores max(frame, 0) and its time; a return to frame 0 from another
    /// frame emits TmReturnToStartFrameEvent when the solver keeps no cache
    /// or has simulated nothing. kSuccess.
    TmStatus setCurrentFrame(std::int32_t frame) const;
    /// `currentIndex` of the time component.
    std::int32_t getCurrentIndex() const;
    /// The simulation and output buffers' current index at most their last
    /// sample, the time's at most the simulation buffer's size. kSuccess.
    TmStatus setCurrentIndex(std::uint64_t index) const;
    /// Grows the non-empty buffers to hold the index (above 1,000,000: the
    /// host warned, on every such call, and 1,000,000 used), touches the
    /// simulation and output buffers there and stores it. kSuccess.
    TmStatus touchCurrentIndex(std::uint64_t index) const;
    std::int32_t getSimulationFrame() const;
    /// kIgnored when unchanged; else stores it and touches the buffers there.
    TmStatus setSimulationFrame(std::int32_t frame) const;
    std::int32_t getSimulationFrameTarget() const;
    /// kIgnored when unchanged; else stores it, kSuccess.
    TmStatus setSimulationFrameTarget(std::int32_t frame) const;
    /// Empty, for every archetype.
    std::vector<Tumbra::ecs::entity> ls(TmArchetype archetype) const;

    Tumbra::ecs::entity scene;
};
