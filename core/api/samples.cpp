#include "core/api/samples.h"

#include "core/buffers/sampler.h"
#include "core/context/registry.h"

namespace {

template <typename Buffer>
auto* currentSample(Tumbra::ecs::entity solver) {
    auto& buffer = TmRegistry.get<Buffer>(solver);
    return &Tumbra::Sampler::at(buffer, buffer.currentIndex);
}

}  // namespace

Tumbra::TmOutputSample* TmCurrentOutputSample(Tumbra::ecs::entity solver) {
    return currentSample<Tumbra::TmOutputBufferComponent>(solver);
}

Tumbra::TmAnimationSample* TmCurrentAnimationSample(Tumbra::ecs::entity solver) {
    return currentSample<Tumbra::TmAnimationBufferComponent>(solver);
}

Tumbra::TmSimulationSample* TmCurrentSimulationSample(Tumbra::ecs::entity solver) {
    return currentSample<Tumbra::TmSimulationBufferComponent>(solver);
}
