#pragma once

#include "core/components/field_table.h"
#include "core/math/types.h"

/// The pose drive of a joint toward its animated target.
struct TmDriveComponent {
    bool slerp = false;  ///< spherical interpolation instead of twist and swing
    float linearStiffness = 10000.0f;
    float linearDamping = 1000.0f;
    float angularStiffness = 100000.0f;
    float angularDamping = 10000.0f;
    Tumbra::Math::Vector3f linearAmount{1.0f};
    float angularAmountTwist = 1.0f;
    float angularAmountSwing = 1.0f;
    bool acceleration = true;  ///< an acceleration spring instead of a force spring
    bool worldspace = false;
    float maxLinearForce = -1.0f;   ///< negative: unlimited
    float maxAngularForce = -1.0f;  ///< negative: unlimited
    Tumbra::Math::Matrix4d target{1.0};
    bool useTwistSwing = true;
};

template <>
struct TmFieldTable<TmDriveComponent> {
    using C = TmDriveComponent;
    static constexpr std::tuple kFields{
        TmComponentField("slerp", &C::slerp),
        TmComponentField("linearStiffness", &C::linearStiffness),
        TmComponentField("linearDamping", &C::linearDamping),
        TmComponentField("angularStiffness", &C::angularStiffness),
        TmComponentField("angularDamping", &C::angularDamping),
        TmComponentField("worldspace", &C::worldspace),
        TmComponentField("linearAmount", &C::linearAmount),
        TmComponentField("angularAmountTwist", &C::angularAmountTwist),
        TmComponentField("angularAmountSwing", &C::angularAmountSwing),
        TmComponentField("acceleration", &C::acceleration),
        TmComponentField("target", &C::target),
        TmComponentField("maxLinearForce", &C::maxLinearForce).unsaved(),
        TmComponentField("maxAngularForce", &C::maxAngularForce).unsaved(),
        TmComponentField("useTwistSwing", &C::useTwistSwing).unsaved(),
    };
};
