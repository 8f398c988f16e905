#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <utility>

#include "core/buffers/buffer_component.h"
#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// Reading and moving through the frame buffers. Host thread only.
namespace Tumbra::Sampler {

/// One of the three frame buffers.
template <typename Buffer>
concept SampleBuffer =
    std::derived_from<Buffer, TmBufferComponentImpl<typename Buffer::SampleType>>;

/// The sample at the index, the last one for an index beyond it.
/// Throws std::out_of_range for an empty buffer.
TmAnimationSample& at(TmAnimationBufferComponent& buffer, unsigned long index);
TmSimulationSample& at(TmSimulationBufferComponent& buffer, unsigned long index);
TmOutputSample& at(TmOutputBufferComponent& buffer, unsigned long index);

/// A copy of the entity's value in a sample's map, or the type's default when
/// the map does not hold it: identity matrices for a TmTransformComponent,
/// all zero for a TmComComponent, the body defaults for a TmRigidComponent.
template <typename T>
T at(const TmEntityMap<T>& map, ecs::entity entity) {
    const auto found = map.find(entity);
    return found == map.end() ? T{} : found->second;
}

/// The sample between frames index - 1 (fraction 0) and index (fraction 1):
/// a copy of the later sample whose transform matrices, and the piece
/// matrices of its clusters, are interpolated where the earlier sample holds
/// the same entity. Index 0 gives sample 0 and an index beyond the end the
/// last sample, whatever the fraction. The buffer is not changed.
/// Throws std::out_of_range for an empty buffer.
TmAnimationSample at(const TmAnimationBufferComponent& buffer, unsigned long index,
                     double fraction);
TmSimulationSample at(const TmSimulationBufferComponent& buffer, unsigned long index,
                      double fraction);
/// The same sample without a copy: the buffer's own where nothing is
/// blended, else `scratch` holding it, its blended maps written into the
/// storage it owns from an earlier call (a scratch kept from substep to
/// substep allocates them once). Valid while neither changes.
const TmAnimationSample& at(const TmAnimationBufferComponent& buffer, unsigned long index,
                            double fraction, TmAnimationSample& scratch);

/// Whether the map holds the entity.
inline bool exists(const TmEntityMap<TmTransformComponent>& transforms, ecs::entity entity) {
    return transforms.contains(entity);
}

/// The buffer's insert, moving the sample in: kActive at the index, a gap
/// before it filled with kCopied copies. Always kSuccess.
template <SampleBuffer Buffer, typename Sample>
requires std::same_as<Sample, typename Buffer::SampleType>
    TmStatus insert(Buffer& buffer, Sample sample, unsigned long index) {
    detail::storeSample(buffer.samples, index, std::move(sample));
    return TmStatus::kSuccess;
}

/// Moves both cursors to the index, clamped to the last sample. Going more
/// than one sample forward fills the samples in between with copies of the
/// touched sample marked kCopied (the target itself is left for the next
/// step to write); going back marks every sample after the target kInactive.
/// kFailure, changing nothing, for an empty buffer.
template <SampleBuffer Buffer>
TmStatus touch(Buffer& buffer, unsigned long index) {
    auto& samples = buffer.samples;
    if (samples.empty()) return TmStatus::kFailure;

    const std::uint64_t last = samples.size() - 1;
    const std::uint64_t touched = buffer.touchedIndex;
    const std::uint64_t target = std::min<std::uint64_t>(index, last);
    if (touched < last && target > touched + 1) {
        // touched < target <= last: the touched sample lies in the buffer.
        for (std::uint64_t i = touched + 1; i < target; ++i) {
            samples[i] = samples[touched];
            samples[i].state = TmSampleState::kCopied;
        }
    } else if (target < touched) {
        for (std::uint64_t i = target + 1; i <= last; ++i)
            samples[i].state = TmSampleState::kInactive;
    }
    buffer.currentIndex = target;
    buffer.touchedIndex = target;
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Sampler
