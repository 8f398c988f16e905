#include "core/host/interface.h"

#include "core/host/unavailable_operation.h"
#include "scene/connections/connections.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"

// The hooks whose defaults act on the scene model.

namespace Tumbra::Host {

ecs::entity Interface::newScene(bool) {
    unavailableOperation("newScene");
}

std::vector<ecs::entity> Interface::ls() {
    return Scene::ls(TmArchetype::kAny, false);
}

TmStatus Interface::clear() {
    unavailableOperation("clear");
}

TmStatus Interface::select(ecs::entity, bool) {
    unavailableOperation("select");
}

std::vector<ecs::entity> Interface::getSelection() {
    unavailableOperation("getSelection");
}

TmStatus Interface::setSelection(const std::vector<ecs::entity>&) {
    unavailableOperation("setSelection");
}

ecs::entity Interface::create(TmArchetype arch, const std::string& name, ecs::entity) {
    return Scene::create(arch, name, ecs::null);
}

ecs::entity Interface::duplicate(ecs::entity) {
    unavailableOperation("duplicate");
}

TmStatus Interface::remove(ecs::entity) {
    unavailableOperation("remove");
}

TmStatus Interface::setParent(ecs::entity, ecs::entity) {
    unavailableOperation("setParent");
}

TmStatus Interface::assign(ecs::entity member, ecs::entity of) {
    return connect(member, "startState", of, "inputStart");
}

TmStatus Interface::connect(ecs::entity src, const std::string& srcProperty, ecs::entity dst,
                            const std::string& dstProperty) {
    return Scene::connect(src, srcProperty, dst, dstProperty);
}

TmStatus Interface::disconnect(ecs::entity src, const std::string& srcProperty, ecs::entity dst,
                               const std::string& dstProperty) {
    return Scene::disconnect(src, srcProperty, dst, dstProperty);
}

}  // namespace Tumbra::Host
