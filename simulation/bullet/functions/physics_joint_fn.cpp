#include "simulation/functions/physics_joint_fn.h"

#include <cfloat>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <utility>

#include "scene/transforms/scale_mapping.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/functions/handles_of.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/joints/d6_joint.h"
#include "simulation/functions/physics_link_fn.h"

namespace {

using Tumbra::Joints::D6Joint;
using Tumbra::Math::Matrix4d;

D6Joint* d6Of(Tumbra::Physics::Joint* joint) {
    return joint ? static_cast<D6Joint*>(&joint->constraint()) : nullptr;
}

/// The drives `which` names, in the order they are set.
std::span<const TmD6Drive> drivesOf(TmPhysicsDrive::Enum which) {
    static constexpr TmD6Drive kAll[] = {TmD6Drive::kX,     TmD6Drive::kY,     TmD6Drive::kZ,
                                         TmD6Drive::kTwist, TmD6Drive::kSwing, TmD6Drive::kSlerp};
    const std::span<const TmD6Drive> all(kAll);
    switch (which) {
    case TmPhysicsDrive::kAll:
        return all;
    case TmPhysicsDrive::kY:
        return all.subspan(1, 1);
    case TmPhysicsDrive::kZ:
        return all.subspan(2, 1);
    case TmPhysicsDrive::kXYZ:
        return all.first(3);
    case TmPhysicsDrive::kSLERP:
        return all.last(3);
    default:
        return all.first(1);
    }
}

/// The joint frame of `actor` (null: the world) in the actor's own frame.
Matrix4d actorFrame(const Tumbra::Physics::Body* actor, const btTransform& frame,
                    Tumbra::ecs::entity solver) {
    const btTransform local = actor ? actor->centerOfMass() * frame : frame;
    return Tumbra::Scene::toRenderScale(Tumbra::Physics::toTm(local), solver);
}

}  // namespace

TmPhysicsJointFn::TmPhysicsJointFn(Tumbra::ecs::entity solver,
                                   std::weak_ptr<Tumbra::Physics::Scene> scene,
                                   std::weak_ptr<Tumbra::Physics::Joint> joint)
    : TmPhysicsFnBase(Kind::kJoint, solver, std::move(scene), std::move(joint)) {}

TmStatus TmPhysicsJointFn::setEnabled(bool on) const {
    Tumbra::Physics::Joint* made = joint();
    if (!made) return TmStatus::kFailure;
    made->constraint().setDisabled(!on);
    return TmStatus::kSuccess;
}

bool TmPhysicsJointFn::isEnabled() const {
    const Tumbra::Physics::Joint* made = joint();
    return made && made->isEnabled();
}

TmPhysicsLinkFn TmPhysicsJointFn::getParent() const {
    const Tumbra::Physics::Joint* made = joint();
    return made ? Tumbra::Physics::linkHandleOf(solver(), made->actor(0)) : TmPhysicsLinkFn();
}

TmPhysicsLinkFn TmPhysicsJointFn::getChild() const {
    const Tumbra::Physics::Joint* made = joint();
    return made ? Tumbra::Physics::linkHandleOf(solver(), made->actor(1)) : TmPhysicsLinkFn();
}

Matrix4d TmPhysicsJointFn::getParentFrame() const {
    const Tumbra::Physics::Joint* made = joint();
    return made ? actorFrame(made->actor(0), made->constraint().frameA(), solver()) : Matrix4d(1.0);
}

Matrix4d TmPhysicsJointFn::getChildFrame() const {
    const Tumbra::Physics::Joint* made = joint();
    return made ? actorFrame(made->actor(1), made->constraint().frameB(), solver()) : Matrix4d(1.0);
}

TmPhysicsDrive TmPhysicsJointFn::getDrive(TmPhysicsDrive::Enum which) const {
    const D6Joint* d6 = d6Of(joint());
    if (!d6) return {};
    const TmD6Drive axis = which == TmPhysicsDrive::kY   ? TmD6Drive::kY
                           : which == TmPhysicsDrive::kZ ? TmD6Drive::kZ
                                                         : TmD6Drive::kX;
    const TmJointDrive& drive = d6->drive(axis);
    return {drive.stiffness, drive.damping};
}

TmStatus TmPhysicsJointFn::setDrive(const TmPhysicsDrive& drive, TmPhysicsDrive::Enum which) const {
    D6Joint* d6 = d6Of(joint());
    if (!d6) return TmStatus::kFailure;
    TmJointDrive settings;
    settings.stiffness = static_cast<float>(drive.stiffness);
    settings.damping = static_cast<float>(drive.damping);
    settings.forceLimit = FLT_MAX;
    settings.acceleration = true;
    try {
        for (const TmD6Drive d : drivesOf(which)) d6->setDrive(d, settings);
    } catch (const std::invalid_argument&) {
        return TmStatus::kInvalid;  // a negative or non-finite gain; nothing set
    }
    return TmStatus::kSuccess;
}

TmStatus TmPhysicsJointFn::setDrivePosition(const Matrix4d& target) const {
    Tumbra::Physics::Joint* made = joint();
    if (!made) return TmStatus::kFailure;
    try {
        d6Of(made)->setDriveTarget(
            Tumbra::Physics::toBt(Tumbra::Scene::toPhysicalScale(target, solver())));
    } catch (const std::invalid_argument&) {
        return TmStatus::kInvalid;  // not a finite rigid transform
    }
    for (Tumbra::Physics::Body* actor : {made->actor(0), made->actor(1)})
        if (actor) actor->wakeUp();
    return TmStatus::kSuccess;
}

Matrix4d TmPhysicsJointFn::getDrivePosition() const {
    const D6Joint* d6 = d6Of(joint());
    if (!d6) return Matrix4d(1.0);
    return Tumbra::Scene::toRenderScale(Tumbra::Physics::toTm(d6->driveTarget()), solver());
}
