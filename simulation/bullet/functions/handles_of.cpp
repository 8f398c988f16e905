#include "simulation/bullet/functions/handles_of.h"

#include <type_traits>
#include <utility>

#include "core/context/registry.h"
#include "simulation/bullet/body.h"
#include "simulation/handles/slots.h"

namespace Tumbra::Physics {

namespace {

/// The slot's object shared, when the entity holds it there.
template <typename Slot>
std::remove_cvref_t<decltype(std::declval<const Slot&>().shared())> sharedIn(ecs::entity entity) {
    const auto* slot = TmRegistry.valid(entity) ? TmRegistry.try_get<Slot>(entity) : nullptr;
    if (!slot) return {};
    return slot->shared();
}

}  // namespace

std::weak_ptr<Scene> sharedScene(ecs::entity solver) {
    return sharedIn<SceneSlot>(solver);
}

std::weak_ptr<Body> sharedBody(ecs::entity entity) {
    return sharedIn<DynamicBodySlot>(entity);
}

TmPhysicsLinkFn linkHandleOf(ecs::entity solver, const Body* body) {
    if (!body) return TmPhysicsLinkFn(solver, {}, {});
    const auto held = sharedIn<DynamicBodySlot>(body->entity());
    if (held.get() != body) return TmPhysicsLinkFn(solver, {}, {});
    return TmPhysicsLinkFn(solver, sharedScene(solver), held);
}

TmPhysicsJointFn jointHandleOf(ecs::entity solver, ecs::entity entity) {
    return TmPhysicsJointFn(solver, sharedScene(solver), sharedIn<D6JointSlot>(entity));
}

}  // namespace Tumbra::Physics
