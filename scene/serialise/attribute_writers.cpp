#include "core/components/enum_names.h"
#include "scene/serialise/component_writers.h"
#include "scene/serialise/value_writers.h"

// The attribute components: the user-facing settings of constraints,
// solvers, markers and groups.
namespace Tumbra::Serialise {

namespace {

/// 0 included, every value but "Relative" and "Absolute" is "Custom".
const char* groupDriveSpaceName(TmDriveSpace space) {
    return space == TmDriveSpace::kInherit ? "Custom" : EnumNames::name(space);
}

}  // namespace

JsonWriter& operator<<(JsonWriter& writer, const TmPinJointUIComponent& value) {
    openComponent(writer, componentKey<TmPinJointUIComponent>);
    member(writer, "enabled", true);
    member(writer, "linearStiffness", value.linearStiffness);
    member(writer, "linearDampingRatio", value.linearDampingRatio);
    member(writer, "angularStiffness", value.angularStiffness);
    member(writer, "angularDampingRatio", value.angularDampingRatio);
    member(writer, "linearStiffnessXYZ", value.linearStiffnessXYZ);
    member(writer, "angularStiffnessSwing", value.angularStiffnessSwing);
    member(writer, "angularStiffnessTwist", value.angularStiffnessTwist);
    member(writer, "useScale", value.useScale);
    member(writer, "userLocation", EnumNames::name(value.userLocation));
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmDistanceJointUIComponent& value) {
    openComponent(writer, componentKey<TmDistanceJointUIComponent>);
    member(writer, "enabled", true);
    member(writer, "stiffness", value.stiffness);
    member(writer, "dampingRatio", value.dampingRatio);
    member(writer, "useScale", value.useScale);
    member(writer, "useScaleForDistance", value.useScaleForDistance);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmSolverUIComponent& value) {
    openComponent(writer, componentKey<TmSolverUIComponent>);
    member(writer, "enabled", true);
    member(writer, "maxMassRatio", static_cast<int>(value.maxMassRatio));
    member(writer, "linearLimitStiffness", value.linearLimitStiffness);
    member(writer, "linearLimitDamping", value.linearLimitDamping);
    member(writer, "angularLimitStiffness", value.angularLimitStiffness);
    member(writer, "angularLimitDamping", value.angularLimitDamping);
    member(writer, "linearConstraintStiffness", value.linearConstraintStiffness);
    member(writer, "linearConstraintDamping", value.linearConstraintDamping);
    member(writer, "angularConstraintStiffness", value.angularConstraintStiffness);
    member(writer, "angularConstraintDamping", value.angularConstraintDamping);
    member(writer, "linearDriveStiffness", value.linearDriveStiffness);
    member(writer, "linearDriveDamping", value.linearDriveDamping);
    member(writer, "angularDriveStiffness", value.angularDriveStiffness);
    member(writer, "angularDriveDamping", value.angularDriveDamping);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmMarkerUIComponent& value) {
    openComponent(writer, componentKey<TmMarkerUIComponent>);
    member(writer, "enabled", true);
    member(writer, "inputType", EnumNames::name(value.inputType));
    member(writer, "driveSpace", EnumNames::name(value.driveSpace));
    member(writer, "mass", value.mass);
    member(writer, "angularMass", value.angularMass);
    member(writer, "centerOfMass", value.centerOfMass);
    member(writer, "airDensity", value.airDensity);
    member(writer, "collisionGroup", static_cast<int>(value.collisionGroup));
    member(writer, "parentFrame", value.parentFrame);
    member(writer, "childFrame", value.childFrame);
    member(writer, "limitStiffness", value.limitStiffness);
    member(writer, "limitDampingRatio", value.limitDampingRatio);
    member(writer, "linearMotion", EnumNames::name(value.linearMotion));
    member(writer, "driveRelativeLinearStiffness", value.driveRelativeLinearStiffness);
    member(writer, "driveRelativeLinearDampingRatio", value.driveRelativeLinearDampingRatio);
    member(writer, "driveStiffness", value.driveStiffness);
    member(writer, "driveDampingRatio", value.driveDampingRatio);
    member(writer, "driveSpaceCustom", value.driveSpaceCustom);
    member(writer, "driveAbsoluteLinear", value.driveAbsoluteLinear);
    member(writer, "driveAbsoluteAngular", value.driveAbsoluteAngular);
    member(writer, "drawScale", value.drawScale);
    member(writer, "drawLimit", value.drawLimit);
    member(writer, "drawDrive", value.drawDrive);
    member(writer, "inputGeometryPath", value.inputGeometryPath);
    member(writer, "inputGeometryMatrix", value.inputGeometryMatrix);
    member(writer, "sourceTransform", value.sourceTransform);
    member(writer, "destinationTransforms", value.destinationTransforms);
    member(writer, "linearStiffness", value.linearStiffness);
    member(writer, "linearDampingRatio", value.linearDampingRatio);
    member(writer, "angularStiffness", value.angularStiffness);
    member(writer, "angularDampingRatio", value.angularDampingRatio);
    member(writer, "useLinearAngularStiffness", value.useLinearAngularStiffness);
    member(writer, "useRootStiffness", value.useRootStiffness);
    closeComponent(writer);
    return writer;
}

JsonWriter& operator<<(JsonWriter& writer, const TmGroupUIComponent& value) {
    openComponent(writer, componentKey<TmGroupUIComponent>);
    member(writer, "selfCollide", value.selfCollide);
    member(writer, "inputType", EnumNames::name(value.inputType));
    member(writer, "linearMotion", EnumNames::name(value.linearMotion));
    member(writer, "driveRelativeLinearStiffness", value.driveRelativeLinearStiffness);
    member(writer, "driveRelativeLinearDampingRatio", value.driveRelativeLinearDampingRatio);
    member(writer, "driveSpace", groupDriveSpaceName(value.driveSpace));
    member(writer, "stiffness", value.stiffness);
    member(writer, "dampingRatio", value.dampingRatio);
    member(writer, "driveSpaceCustom", value.driveSpaceCustom);
    member(writer, "linearStiffness", value.linearStiffness);
    member(writer, "linearDampingRatio", value.linearDampingRatio);
    member(writer, "angularStiffness", value.angularStiffness);
    member(writer, "angularDampingRatio", value.angularDampingRatio);
    member(writer, "useLinearAngularStiffness", value.useLinearAngularStiffness);
    member(writer, "enabled", true);
    closeComponent(writer);
    return writer;
}

}  // namespace Tumbra::Serialise
