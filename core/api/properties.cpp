#include "core/api/properties.h"

#include "core/context/initialised.h"
#include "scene/evaluation/compute.h"

namespace Properties = Tumbra::Properties;

bool TmPropertyIsAnimatable(Tumbra::ecs::entity entity, const std::string& name) {
    return Properties::isAnimatable(entity, name);
}

bool TmPropertyIsPromoted(Tumbra::ecs::entity entity, const std::string& name) {
    return Properties::isPromoted(entity, name);
}

bool TmPropertyHas(Tumbra::ecs::entity entity, const std::string& name) {
    return Properties::hasProperty(entity, name);
}

bool TmPropertyIsDirty(Tumbra::ecs::entity entity, const std::string& name) {
    return Properties::isDirty(entity, name);
}

TmNodePayload TmPropertyGetPayload(std::size_t node) {
    Tumbra::Context::requireInitialised(__func__);
    return Properties::getPayload(node);
}

std::vector<std::pair<unsigned long, unsigned long>> TmPropertyGetEdges() {
    Tumbra::Context::requireInitialised(__func__);
    return Properties::getEdges();
}

std::vector<unsigned long> TmPropertyGetOutgoing(Tumbra::ecs::entity entity,
                                                 const std::string& name) {
    return Properties::getOutgoing(entity, name);
}

std::vector<unsigned long> TmPropertyGetIncoming(Tumbra::ecs::entity entity,
                                                 const std::string& name) {
    return Properties::getIncoming(entity, name);
}

short TmToEnum(Tumbra::ecs::entity entity, const std::string& name, const std::string& key) {
    return Properties::toEnum(entity, name, key);
}

TmStatus TmCompute(Tumbra::ecs::entity entity, const std::string& name) {
    return Tumbra::Scene::compute(entity, name);
}
