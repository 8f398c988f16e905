#include "scene/functions/scene_fn.h"

#include "scene/frames/frames.h"

namespace Scene = Tumbra::Scene;

std::int32_t TmSceneFn::getCurrentFrame() const {
    return Scene::getCurrentFrame(scene);
}

TmStatus TmSceneFn::setCurrentFrame(std::int32_t frame) const {
    return Scene::setCurrentFrame(frame, scene);
}

std::int32_t TmSceneFn::getCurrentIndex() const {
    return static_cast<std::int32_t>(Scene::getCurrentIndex(scene));
}

TmStatus TmSceneFn::setCurrentIndex(std::uint64_t index) const {
    return Scene::setCurrentIndex(index, scene);
}

TmStatus TmSceneFn::touchCurrentIndex(std::uint64_t index) const {
    return Scene::touchCurrentIndex(index, scene);
}

std::int32_t TmSceneFn::getSimulationFrame() const {
    return Scene::getSimulationFrame(scene);
}

TmStatus TmSceneFn::setSimulationFrame(std::int32_t frame) const {
    return Scene::setSimulationFrame(frame, scene);
}

std::int32_t TmSceneFn::getSimulationFrameTarget() const {
    return Scene::getSimulationFrameTarget(scene);
}

TmStatus TmSceneFn::setSimulationFrameTarget(std::int32_t frame) const {
    return Scene::setSimulationFrameTarget(frame, scene);
}

std::vector<Tumbra::ecs::entity> TmSceneFn::ls(TmArchetype) const {
    return {};
}
