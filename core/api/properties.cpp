#include "core/api/properties.h"

#include "scene/evaluation/compute.h"

TmStatus TmCompute(Tumbra::ecs::entity entity, const std::string& name) {
    return Tumbra::Scene::compute(entity, name);
}
