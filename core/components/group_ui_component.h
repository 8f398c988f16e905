#pragma once

#include <cstdint>

#include "core/components/field_table.h"
#include "core/components/motion.h"

/// The settings a group passes on to its markers.
struct TmGroupUIComponent {
    TmBehaviour inputType = TmBehaviour::kInherit;
    TmDriveSpace driveSpace = TmDriveSpace::kRelative;  ///< a group never inherits
    bool selfCollide = false;
    float stiffness = 1.0f;
    float dampingRatio = 1.0f;
    float driveSpaceCustom = 1.0f;
    TmMotion linearMotion = TmMotion::kLocked;
    float driveRelativeLinearStiffness = 1.0f;
    float driveRelativeLinearDampingRatio = 1.0f;
    bool useLinearAngularStiffness = false;
    float linearStiffness = 1.0f;
    float angularStiffness = 1.0f;
    float linearDampingRatio = 1.0f;
    float angularDampingRatio = 1.0f;
};

/// The scene file writes "enabled" after the fields, as the constant true.
template <>
struct TmFieldTable<TmGroupUIComponent> {
    using C = TmGroupUIComponent;
    static constexpr std::tuple kFields{
        TmComponentField("selfCollide", &C::selfCollide),
        TmComponentField("inputType", &C::inputType),
        TmComponentField("linearMotion", &C::linearMotion),
        TmComponentField("driveRelativeLinearStiffness", &C::driveRelativeLinearStiffness),
        TmComponentField("driveRelativeLinearDampingRatio", &C::driveRelativeLinearDampingRatio),
        TmComponentField("driveSpace", &C::driveSpace),
        TmComponentField("stiffness", &C::stiffness),
        TmComponentField("dampingRatio", &C::dampingRatio),
        TmComponentField("driveSpaceCustom", &C::driveSpaceCustom),
        TmComponentField("linearStiffness", &C::linearStiffness),
        TmComponentField("linearDampingRatio", &C::linearDampingRatio),
        TmComponentField("angularStiffness", &C::angularStiffness),
        TmComponentField("angularDampingRatio", &C::angularDampingRatio),
        TmComponentField("useLinearAngularStiffness", &C::useLinearAngularStiffness),
    };
};
