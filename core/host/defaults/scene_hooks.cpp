#include "core/host/host_interface.h"

#include "scene/connections/connections.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/current_scene.h"
#include "scene/hierarchy/parenting.h"
#include "scene/selection/selection_set.h"
#include "scene/states/clear.h"
#include "scene/states/removal.h"

// The hooks whose defaults act on the scene model.

namespace Tumbra::Host {

ecs::entity Interface::newScene(bool) {
    (void)Scene::clear();  // always kSuccess
    const ecs::entity scene = Scene::create(TmArchetype::kSolver, "newScene", ecs::null);
    (void)Scene::setCurrentScene(scene);  // always kSuccess
    return scene;
}

std::vector<ecs::entity> Interface::ls() {
    return Scene::ls(TmArchetype::kAny, false);
}

TmStatus Interface::clear() {
    return Scene::clear();
}

TmStatus Interface::select(ecs::entity entity, bool append) {
    return Scene::select(entity, append);
}

std::vector<ecs::entity> Interface::getSelection() {
    return Scene::getSelection(TmArchetype::kAny);
}

TmStatus Interface::setSelection(const std::vector<ecs::entity>& selection) {
    return Scene::setSelection(selection);
}

ecs::entity Interface::create(TmArchetype arch, const std::string& name, ecs::entity) {
    return Scene::create(arch, name, ecs::null);
}

TmStatus Interface::remove(ecs::entity entity) {
    return Scene::remove(entity);
}

TmStatus Interface::setParent(ecs::entity child, ecs::entity parent) {
    return Scene::setParent(child, parent);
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
