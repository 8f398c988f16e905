#pragma once

#include <cstdint>

#include "core/buffers/buffer_component.h"
#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/shared/enums.h"

namespace Tumbra {

/// One of a solver's three frame buffers: its size, cursors and sample
/// states. A handle, copied by value, that finds the buffer component at
/// every call, so that it stays good when the solver's buffers are replaced.
class TM_API TmBufferFn {
public:
    /// kSimulation names the simulation buffer, kAnimation the animation
    /// buffer, any other value the output buffer.
    TmBufferFn(ecs::entity solver, TmBufferType type) : solver(solver), type(type) {}

    bool isEmpty() const;
    std::uint64_t getSize() const;
    std::uint64_t getCurrentIndex() const;
    std::uint64_t getTouchIndex() const;
    /// Moves both cursors to the index, at most the last sample. Going back
    /// marks every sample after it kInactive; going more than one sample
    /// forward stores copies of the touched sample in between, each kActive.
    /// kFailure, changing nothing, for an empty buffer; else kSuccess.
    TmStatus touch(std::uint64_t index) const;
    /// Does nothing (buffers grow as frames are recorded); kSuccess.
    TmStatus setSize(std::uint64_t size) const;
    /// The state of the sample at the index (the last one beyond it), any
    /// value but kInitialised, kActive and kCopied read as kInactive;
    /// kInactive for an empty buffer.
    TmSampleState getSampleState(std::uint64_t index) const;
    /// Whether every sample from 1 to the touch index has the state of
    /// sample 0 (read as getSampleState does); true for an empty buffer.
    bool isContinuous() const;

    ecs::entity solver;
    TmBufferType type;

private:
    TmBufferComponent& buffer() const;
};

}  // namespace Tumbra
