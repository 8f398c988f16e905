#pragma once

#include <cstdint>
#include <utility>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// A solver's frame bookkeeping: the frame it is asked for, the last frame
// simulated, the buffer index readers use, and the time step and substeps of
// one frame. Every scene argument is a solver with its time, solver and
// buffer components; where it "may be null" the null entity stands for the
// current scene (getCurrentScene). Host thread only.
namespace Tumbra::Scene {

/// The scene, or the current scene for the null entity.
ecs::entity sceneOrCurrent(ecs::entity scene);

/// `startFrame` of the current scene.
std::int32_t getStartFrame();

/// The fields of the scene's TmTimeComponent; the scene may be null.
std::int32_t getCurrentFrame(ecs::entity scene);
std::int32_t getSimulationFrame(ecs::entity scene);
std::int32_t getSimulationFrameTarget(ecs::entity scene);
/// `currentIndex`, sign-extended; the scene may be null.
std::uint64_t getCurrentIndex(ecs::entity scene);

/// Stores the frame, at least 0, and its time (frame times the frame
/// duration). Going back to frame 0 from another frame emits
/// TmReturnToStartFrameEvent when the solver keeps no cache or has simulated
/// nothing yet. The scene may be null. kSuccess.
TmStatus setCurrentFrame(std::int32_t frame, ecs::entity scene);

/// kIgnored when unchanged; otherwise stores the frame and touches the
/// buffers at it (touchCurrentIndex). A negative frame touches index 0, so it
/// never grows the buffers. The scene may be null. kSuccess.
TmStatus setSimulationFrame(std::int32_t frame, ecs::entity scene);

/// kIgnored when unchanged; otherwise stores the frame, kSuccess. The scene
/// may be null.
TmStatus setSimulationFrameTarget(std::int32_t frame, ecs::entity scene);

/// Points the readers at the index: the simulation and output buffers'
/// `currentIndex` at most their last sample, the time's `currentIndex` at
/// most one past the simulation buffer's last sample. Moves nothing else.
/// kSuccess.
TmStatus setCurrentIndex(std::uint64_t index, ecs::entity scene);

/// Moves the solver to the buffer index, keeping its buffers consistent: an
/// index above 1,000,000 is clamped to it and the host told; buffers too short
/// grow first (resizeBuffers); the simulation and output buffers are touched
/// (Sampler::touch) and the time's `currentIndex` set. kSuccess.
TmStatus touchCurrentIndex(std::uint64_t index, ecs::entity scene);

/// Grows each non-empty buffer of the scene (simulation, animation, output)
/// shorter than the size to it, by copies of its last sample. Empty buffers
/// stay empty; nothing shrinks.
void resizeBuffers(ecs::entity scene, std::uint64_t size);

/// The buffer index readers use: `currentIndex` in Live Mode, else
/// `currentFrame`. The scene may be null.
std::int32_t getSampleFrame(ecs::entity scene);

/// The time step of one frame, s: 1 / playback rate in Live Mode; with the
/// "Realistic" time method the time since the previous computation; else the
/// frame duration.
double getDeltaTime(ecs::entity scene);

/// The substeps of the next step: 4 in Live Mode; else the solver's
/// substeps, with the "Realistic" time method times the frames advanced
/// (at least 1).
std::uint32_t getSubsteps(ecs::entity scene);

/// The frames a buffer is meant to hold: the animation range's length (at
/// least 1), or the option "maxFrames" when that is above 0 and shorter.
std::int32_t getBufferSize();

/// The last frame a buffer records; later ones are clamped or refused.
inline constexpr std::int32_t kLastRecordableFrame = 1'000'000;

/// False, with an error naming `call` and the frame, past `kLastRecordableFrame`.
bool recordable(const char* call, std::int32_t frame);

}  // namespace Tumbra::Scene

namespace Tumbra {

/// One frame of a solver as (steps, step length in s): the substeps (with
/// the "Realistic" time method times the frames advanced, at least 1) and the
/// time multiplier times the frame's span (its duration, or with "Realistic"
/// the time since the previous computation) divided by the steps.
std::pair<std::uint32_t, double> tmDeltaTime(ecs::entity solver);

}  // namespace Tumbra
