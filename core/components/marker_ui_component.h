#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/components/field_table.h"
#include "core/components/motion.h"
#include "core/math/types.h"

/// A marker's user-facing settings, read back from its properties.
struct TmMarkerUIComponent {
    bool enabled = true;
    TmBehaviour inputType = TmBehaviour::kInherit;
    float mass = 1.0f;                        ///< never below 0.01
    Tumbra::Math::Vector3d angularMass{1.0};  ///< each never below 0.001
    Tumbra::Math::Vector3d centerOfMass{0.0};
    bool asleep = false;
    bool shapeRadiusEndFromChild = true;
    float airDensity = -1.0f;
    std::int32_t collisionGroup = 0;          ///< -1 to 255
    Tumbra::Math::Matrix4d parentFrame{1.0};  ///< without scale
    Tumbra::Math::Matrix4d childFrame{1.0};   ///< without scale
    float limitStiffness = 1.0f;
    float limitDampingRatio = 1.0f;
    TmMotion linearMotion = TmMotion::kLocked;
    float linearStiffness = 1.0f;
    float angularStiffness = 1.0f;
    float linearDampingRatio = 1.0f;
    float angularDampingRatio = 1.0f;
    double linearDamping = 1.0;
    double angularDamping = 1.0;
    double drawScale = 1.0;
    bool drawLimit = true;
    bool drawDrive = true;
    bool recordTranslation = true;
    bool recordRotation = true;
    bool useLinearAngularStiffness = false;
    bool useStrength = false;
    bool useRootStiffness = false;
    // From here on for the scene file and the interface only.
    std::string inputGeometryPath;
    Tumbra::Math::Matrix4d inputGeometryMatrix{1.0};
    std::string sourceTransform;
    std::vector<std::string> destinationTransforms;
    float driveStiffness = 1.0f;
    float driveDampingRatio = 1.0f;
    float driveSpaceCustom = 0.0f;
    float driveRelativeLinearStiffness = 1.0f;
    float driveRelativeLinearDampingRatio = 1.0f;
    float driveAbsoluteLinear = 1.0f;
    float driveAbsoluteAngular = 1.0f;
    TmDriveSpace driveSpace = TmDriveSpace::kInherit;
};

/// The scene file writes "enabled" before the fields, as the constant true.
template <>
struct TmFieldTable<TmMarkerUIComponent> {
    using C = TmMarkerUIComponent;
    static constexpr std::tuple kFields{
        TmComponentField("inputType", &C::inputType),
        TmComponentField("driveSpace", &C::driveSpace),
        TmComponentField("mass", &C::mass).atLeast(0.01),
        TmComponentField("angularMass", &C::angularMass).atLeast(0.001),
        TmComponentField("centerOfMass", &C::centerOfMass),
        TmComponentField("airDensity", &C::airDensity),
        TmComponentField("collisionGroup", &C::collisionGroup).between(-1, 255),
        TmComponentField("parentFrame", &C::parentFrame),
        TmComponentField("childFrame", &C::childFrame),
        TmComponentField("limitStiffness", &C::limitStiffness),
        TmComponentField("limitDampingRatio", &C::limitDampingRatio),
        TmComponentField("linearMotion", &C::linearMotion),
        TmComponentField("driveRelativeLinearStiffness", &C::driveRelativeLinearStiffness),
        TmComponentField("driveRelativeLinearDampingRatio", &C::driveRelativeLinearDampingRatio),
        TmComponentField("driveStiffness", &C::driveStiffness),
        TmComponentField("driveDampingRatio", &C::driveDampingRatio),
        TmComponentField("driveSpaceCustom", &C::driveSpaceCustom),
        TmComponentField("driveAbsoluteLinear", &C::driveAbsoluteLinear),
        TmComponentField("driveAbsoluteAngular", &C::driveAbsoluteAngular),
        TmComponentField("drawScale", &C::drawScale),
        TmComponentField("drawLimit", &C::drawLimit),
        TmComponentField("drawDrive", &C::drawDrive),
        TmComponentField("inputGeometryPath", &C::inputGeometryPath),
        TmComponentField("inputGeometryMatrix", &C::inputGeometryMatrix),
        TmComponentField("sourceTransform", &C::sourceTransform),
        TmComponentField("destinationTransforms", &C::destinationTransforms),
        TmComponentField("linearStiffness", &C::linearStiffness),
        TmComponentField("linearDampingRatio", &C::linearDampingRatio),
        TmComponentField("angularStiffness", &C::angularStiffness),
        TmComponentField("angularDampingRatio", &C::angularDampingRatio),
        TmComponentField("useLinearAngularStiffness", &C::useLinearAngularStiffness),
        TmComponentField("useRootStiffness", &C::useRootStiffness),
        TmComponentField("enabled", &C::enabled).unsaved(),
        TmComponentField("asleep", &C::asleep).unsaved(),
        TmComponentField("shapeRadiusEndFromChild", &C::shapeRadiusEndFromChild).unsaved(),
        TmComponentField("linearDamping", &C::linearDamping).unsaved(),
        TmComponentField("angularDamping", &C::angularDamping).unsaved(),
        TmComponentField("recordTranslation", &C::recordTranslation).unsaved(),
        TmComponentField("recordRotation", &C::recordRotation).unsaved(),
        TmComponentField("useStrength", &C::useStrength).unsaved(),
    };
};
