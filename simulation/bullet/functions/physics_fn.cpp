#include "simulation/functions/physics_fn.h"

#include <cfloat>
#include <memory>
#include <stdexcept>
#include <utility>

#include "core/context/registry.h"
#include "scene/states/entity_state.h"
#include "scene/transforms/scale_mapping.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/functions/handles_of.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/joints/d6_joint.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/handles/held.h"
#include "simulation/handles/slots.h"
#include "simulation/world/joint_builders.h"

namespace {

using Tumbra::Physics::Body;
using Tumbra::Physics::Scene;

/// Sets each dynamic body's damping with `set`; kIgnored when there is none.
template <typename Set>
TmStatus dampAll(Tumbra::ecs::entity solver, Set set) {
    Scene* scene = Tumbra::Physics::held<Tumbra::Physics::SceneSlot>(solver);
    if (!scene || scene->dynamicBodies() == 0) return TmStatus::kIgnored;
    for (Body* body : scene->bodies())
        if (!body->isStatic()) set(*body);
    return TmStatus::kSuccess;
}

/// The entity's dynamic body when it lives in the scene, else null.
Body* bodyIn(const Scene& scene, Tumbra::ecs::entity entity) {
    Body* body = Tumbra::Physics::held<Tumbra::Physics::DynamicBodySlot>(entity);
    return body && body->scene() == &scene ? body : nullptr;
}

}  // namespace

TmStatus TmPhysicsFn::setLinearDamping(double damping) const {
    return dampAll(solver, [damping](Body& body) {
        body.setDamping(static_cast<float>(damping), body.angularDamping());
    });
}

TmStatus TmPhysicsFn::setAngularDamping(double damping) const {
    return dampAll(solver, [damping](Body& body) {
        body.setDamping(body.linearDamping(), static_cast<float>(damping));
    });
}

TmStatus TmPhysicsFn::setGravity(const Tumbra::Math::Vector3d& gravity) const {
    Scene* scene = Tumbra::Physics::held<Tumbra::Physics::SceneSlot>(solver);
    if (!scene) return TmStatus::kFailure;
    const Tumbra::Math::Vector3f narrowed(gravity);
    scene->world().setGravity(btVector3(narrowed.x, narrowed.y, narrowed.z));
    return TmStatus::kSuccess;
}

TmPhysicsJointFn TmPhysicsFn::createJoint(Tumbra::ecs::entity child,
                                          const Tumbra::Math::Matrix4d& childFrame,
                                          Tumbra::ecs::entity parent,
                                          const Tumbra::Math::Matrix4d& parentFrame) const {
    const std::weak_ptr<Scene> shared = Tumbra::Physics::sharedScene(solver);
    Scene* scene = shared.lock().get();
    Body* second = scene ? bodyIn(*scene, child) : nullptr;
    if (!second) return {};
    Body* first = nullptr;
    if (Tumbra::Scene::valid(parent)) {
        first = Tumbra::Physics::held<Tumbra::Physics::DynamicBodySlot>(parent);
        // A body of another scene cannot be jointed to this one.
        if (first && first->scene() != scene) return {};
    }
    const auto toBt = [this](const Tumbra::Math::Matrix4d& frame) {
        return Tumbra::Physics::toBt(Tumbra::Scene::toPhysicalScale(frame, solver));
    };
    TmD6JointSettings settings;
    settings.motions.fill(TmJointMotion::kFree);
    settings.joint.frameA = first ? first->jointFrame(toBt(parentFrame)) : toBt(parentFrame);
    settings.joint.frameB = second->jointFrame(toBt(childFrame));
    settings.joint.collisionEnabled = true;
    settings.joint.disabled = true;
    std::shared_ptr<Tumbra::Physics::Joint> joint;
    try {
        auto constraint = std::make_unique<Tumbra::Joints::D6Joint>(
            first ? &first->rigid() : nullptr, second->rigid(), settings);
        joint = std::make_shared<Tumbra::Physics::Joint>(Tumbra::ecs::entity{Tumbra::ecs::null},
                                                         std::move(constraint), first, second);
    } catch (const std::invalid_argument&) {
        return {};  // frames that are not finite rigid transforms
    }
    if (first) Tumbra::joint::ignoreMass(second, first, *joint);
    scene->add(*joint);
    scene->keep(joint);
    return TmPhysicsJointFn(solver, shared, joint);
}

TmPhysicsLinkFn TmPhysicsFn::getLink(Tumbra::ecs::entity entity) const {
    if (!TmRegistry.valid(entity) || !TmRegistry.all_of<Tumbra::Physics::DynamicBodySlot>(entity))
        return {};
    return TmPhysicsLinkFn(solver, Tumbra::Physics::sharedScene(solver),
                           Tumbra::Physics::sharedBody(entity));
}

std::vector<TmPhysicsJointFn> TmPhysicsFn::getJoints() const {
    std::vector<TmPhysicsJointFn> joints;
    const std::weak_ptr<Scene> shared = Tumbra::Physics::sharedScene(solver);
    const std::shared_ptr<Scene> scene = shared.lock();
    if (!scene) return joints;
    for (const auto& joint : scene->keptJoints()) {
        TmPhysicsJointFn handle(solver, shared, joint);
        if (handle.isValid()) joints.push_back(std::move(handle));
    }
    return joints;
}

TmStatus TmPhysicsFn::raycast(const Tumbra::Math::Vector3d& lineStart,
                              const Tumbra::Math::Vector3d& lineEnd,
                              const TmPhysicsGeometryDescription&, const Tumbra::Math::Matrix4d&,
                              TmRaycastHit& hit) const {
    const Tumbra::Math::Vector3f line =
        Tumbra::Math::Vector3f(lineEnd) - Tumbra::Math::Vector3f(lineStart);
    if (glm::length(line) == 0.0f) return TmStatus::kSuccess;
    hit = TmRaycastHit{};
    hit.distance = FLT_MAX;
    return TmStatus::kFailure;
}
