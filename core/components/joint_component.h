#pragma once

#include "core/components/field_table.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"

/// The joint of a marker (or constraint, end effector) to its parent.
struct TmJointComponent {
    Tumbra::ecs::entity parent = Tumbra::ecs::null;
    Tumbra::ecs::entity child = Tumbra::ecs::null;
    /// The joint frame in the parent body's space and in the child body's
    /// space, without scale.
    Tumbra::Math::Matrix4d parentFrame{1.0};
    Tumbra::Math::Matrix4d childFrame{1.0};
    bool disableCollision = true;  ///< no collision between the two bodies
    bool ignoreMass = false;
    bool broken = false;        ///< the physics reported that the joint broke
    float breakForce = -1.0f;   ///< not above 0: unbreakable
    float breakTorque = -1.0f;  ///< not above 0: unbreakable
};

/// The scene file writes "enabled" before the fields, as the constant true.
template <>
struct TmFieldTable<TmJointComponent> {
    using C = TmJointComponent;
    static constexpr std::tuple kFields{
        TmComponentField("parent", &C::parent),
        TmComponentField("child", &C::child),
        TmComponentField("parentFrame", &C::parentFrame),
        TmComponentField("childFrame", &C::childFrame),
        TmComponentField("disableCollision", &C::disableCollision),
        TmComponentField("ignoreMass", &C::ignoreMass),
        TmComponentField("broken", &C::broken).readOnly().unsaved(),
        TmComponentField("breakForce", &C::breakForce).unsaved(),
        TmComponentField("breakTorque", &C::breakTorque).unsaved(),
    };
};
