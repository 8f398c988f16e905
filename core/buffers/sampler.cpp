#include "core/buffers/sampler.h"

#include <stdexcept>
#include <vector>

#include "core/math/interpolation.h"

namespace Tumbra::Sampler {
namespace {

// The sample at the index, or the last one; Samples is a vector, const or not.
template <typename Samples>
auto& clamped(Samples& samples, unsigned long index) {
    if (samples.empty()) throw std::out_of_range("Sampler::at: the buffer holds no sample");
    return samples[std::min<std::uint64_t>(index, samples.size() - 1)];
}

void blend(TmTransformComponent& later, const TmTransformComponent& earlier, double fraction) {
    later.matrix = Math::interpolateMatrix(earlier.matrix, later.matrix, fraction);
}

void blend(TmEntityMap<TmTransformComponent>& later,
           const TmEntityMap<TmTransformComponent>& earlier, double fraction) {
    for (auto& [entity, transform] : later) {
        const auto found = earlier.find(entity);
        if (found != earlier.end()) blend(transform, found->second, fraction);
    }
}

// Pieces beyond the earlier sample's count keep the later values.
void blend(TmEntityMap<TmClusterTransformSample>& later,
           const TmEntityMap<TmClusterTransformSample>& earlier, double fraction) {
    for (auto& [cluster, pieces] : later) {
        const auto found = earlier.find(cluster);
        if (found == earlier.end()) continue;
        const auto& before = found->second.transforms;
        const std::size_t count = std::min(pieces.transforms.size(), before.size());
        for (std::size_t i = 0; i != count; ++i) blend(pieces.transforms[i], before[i], fraction);
    }
}

template <typename Sample>
const Sample& between(const std::vector<Sample>& samples, unsigned long index, double fraction,
                      Sample& scratch) {
    const Sample& later = clamped(samples, index);
    if (index == 0 || index >= samples.size() || fraction == 1.0) return later;
    const Sample& earlier = samples[index - 1];
    if (fraction == 0.0) return earlier;
    // The blended maps are written into the storage the scratch sample
    // holds, the others share the later sample's.
    TmEntityMap<TmTransformComponent> transforms = std::move(scratch.transforms);
    TmEntityMap<TmClusterTransformSample> clusters = std::move(scratch.clusterTransforms);
    scratch = later;
    scratch.transforms = std::move(transforms);
    scratch.clusterTransforms = std::move(clusters);
    scratch.transforms.assignCopy(later.transforms);
    scratch.clusterTransforms.assignCopy(later.clusterTransforms);
    blend(scratch.transforms, earlier.transforms, fraction);
    blend(scratch.clusterTransforms, earlier.clusterTransforms, fraction);
    return scratch;
}

template <typename Sample>
Sample between(const std::vector<Sample>& samples, unsigned long index, double fraction) {
    Sample scratch;
    const Sample& found = between(samples, index, fraction, scratch);
    return &found == &scratch ? std::move(scratch) : found;
}

}  // namespace

TmAnimationSample& at(TmAnimationBufferComponent& buffer, unsigned long index) {
    return clamped(buffer.samples, index);
}

TmSimulationSample& at(TmSimulationBufferComponent& buffer, unsigned long index) {
    return clamped(buffer.samples, index);
}

TmOutputSample& at(TmOutputBufferComponent& buffer, unsigned long index) {
    return clamped(buffer.samples, index);
}

TmAnimationSample at(const TmAnimationBufferComponent& buffer, unsigned long index,
                     double fraction) {
    return between(buffer.samples, index, fraction);
}

TmSimulationSample at(const TmSimulationBufferComponent& buffer, unsigned long index,
                      double fraction) {
    return between(buffer.samples, index, fraction);
}

const TmAnimationSample& at(const TmAnimationBufferComponent& buffer, unsigned long index,
                            double fraction, TmAnimationSample& scratch) {
    return between(buffer.samples, index, fraction, scratch);
}

}  // namespace Tumbra::Sampler
