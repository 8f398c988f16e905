#pragma once

#include <array>
#include <cstdint>

#include "core/ecs/entity.h"

// A solver's back end: chosen once from its type and the interaction mode
// (backendOf), it is a constant row of operations, each a short list of
// steps that run in the order listed. The rows hold the order between the
// physics scene, whole-body control and the multibody model:
//
// | kind           | reset        | simulate | fetch                   | restore                 |
// |----------------|--------------|----------|-------------------------|-------------------------|
// | kOff, kNone    | -            | -        | -                       | -                       |
// | kRigid         | scene        | scene    | scene                   | scene                   |
// | kWholeBody     | control      | control  | control                 | control                 |
// | kLiveWholeBody | control      | control  | control, then the scene | the scene, then control |
//
// In every row `updateModels` is the multibody model's update from the
// frame's simulation sample, then its centres of mass into that sample; it
// reads what `fetch` wrote, so the frame driver runs it after the fetch.
// Whole-body control is built from the multibody models (resetModels, the
// start state's Characters step): its `reset` reads them and builds no
// control for a character without one. Host thread only; no state.
namespace Tumbra::PhysicsSystem {

/// What simulates a solver.
enum class BackendKind : std::uint8_t {
    kOff,            ///< type -1 outside Live Mode: nothing steps; markers still get bodies
    kNone,           ///< a type without a back end outside Live Mode: nothing at all
    kRigid,          ///< types 0 and 1, and every type but 6 in Live Mode: the physics scene
    kWholeBody,      ///< type 6 outside Live Mode: whole-body control
    kLiveWholeBody,  ///< type 6 in Live Mode: whole-body control, the physics scene following it
};

/// One operation of a back end: up to two steps, run in order; an empty
/// slot does nothing.
template <typename... Args>
struct BackendSteps {
    using Step = void (*)(ecs::entity, Args...);
    std::array<Step, 2> steps{};

    void operator()(ecs::entity solver, Args... args) const {
        for (const Step step : steps)
            if (step) step(solver, args...);
    }
};

/// One row of the table above.
struct Backend {
    BackendKind kind;
    /// The physics scene holds the solver's bodies where the frame shows
    /// them: their poses answer getMatrix.
    bool scene;
    /// Markers get a body (updateRigid); a type without a back end only warns.
    bool buildsBodies;
    BackendSteps<> resetSteps;
    BackendSteps<std::int32_t> simulateSteps;
    BackendSteps<std::int32_t> fetchSteps;
    BackendSteps<std::int32_t> restoreSteps;
    BackendSteps<std::int32_t> updateModelsSteps;

    /// Rebuilds the scene or the control, then clears the solver's new-scene
    /// flag (through patch, so that listeners hear it).
    void reset(ecs::entity solver) const;
    /// One frame; first a reset when the new-scene flag is set.
    void simulate(ecs::entity solver, std::int32_t frame) const;
    /// The frame's result into the simulation sample of the frame.
    void fetch(ecs::entity solver, std::int32_t frame) const { fetchSteps(solver, frame); }
    /// Back to the recorded frame.
    void restore(ecs::entity solver, std::int32_t frame) const { restoreSteps(solver, frame); }
    /// The multibody models at the frame, and their centres of mass into its
    /// simulation sample.
    void updateModels(ecs::entity solver, std::int32_t frame) const {
        updateModelsSteps(solver, frame);
    }
};

/// The solver's row: by its type and whether Live Mode is active.
const Backend& backendOf(ecs::entity solver);

}  // namespace Tumbra::PhysicsSystem
