#include "core/host/interface.h"

#include "core/host/unavailable_operation.h"

// The hooks whose defaults act on the scene model.

namespace Tumbra::Host {

ecs::entity Interface::newScene(bool) {
    unavailableOperation("newScene");
}

TmStatus Interface::saveScene(std::string) {
    unavailableOperation("saveScene");
}

std::vector<ecs::entity> Interface::ls() {
    unavailableOperation("ls");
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

ecs::entity Interface::create(TmArchetype, const std::string&, ecs::entity) {
    unavailableOperation("create");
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

TmStatus Interface::connect(ecs::entity, const std::string&, ecs::entity, const std::string&) {
    unavailableOperation("connect");
}

TmStatus Interface::disconnect(ecs::entity, const std::string&, ecs::entity, const std::string&) {
    unavailableOperation("disconnect");
}

}  // namespace Tumbra::Host
