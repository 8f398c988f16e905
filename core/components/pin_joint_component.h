#pragma once

#include <cstdint>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"
#include "core/math/types.h"

/// Where a pin constraint's target comes from; the simulation does not read it.
enum class TmUserLocation : std::int16_t {
    kAnimation = 0,
    kSimulation = 1,
    kConstrained = 2,  ///< the constrained location
};

template <>
struct TmEnumNames<TmUserLocation> {
    static constexpr TmEnumName<TmUserLocation> kNames[] = {
        {TmUserLocation::kAnimation, "Animation"},
        {TmUserLocation::kSimulation, "Simulation"},
        {TmUserLocation::kConstrained, "Constrained"}};
    static constexpr const char* kOther = "Unknown";
};

/// Marks a pin constraint for the physics world.
struct TmPinJointComponent {
    bool value = false;
};

/// The user-facing settings of a pin constraint.
struct TmPinJointUIComponent {
    float linearStiffness = 1.0f;
    float linearDampingRatio = 0.1f;
    float angularStiffness = 1.0f;
    float angularDampingRatio = 0.1f;
    Tumbra::Math::Vector3f linearStiffnessXYZ{1.0f};
    float angularStiffnessSwing = 1.0f;
    float angularStiffnessTwist = 1.0f;
    bool useScale = false;
    TmUserLocation userLocation = TmUserLocation::kAnimation;
};

/// The scene file writes the component without members.
template <>
struct TmFieldTable<TmPinJointComponent> {
    using C = TmPinJointComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value).unsaved(),
    };
};

/// The scene file writes "enabled" before the fields, as the constant true.
template <>
struct TmFieldTable<TmPinJointUIComponent> {
    using C = TmPinJointUIComponent;
    static constexpr std::tuple kFields{
        TmComponentField("linearStiffness", &C::linearStiffness),
        TmComponentField("linearDampingRatio", &C::linearDampingRatio),
        TmComponentField("angularStiffness", &C::angularStiffness),
        TmComponentField("angularDampingRatio", &C::angularDampingRatio),
        TmComponentField("linearStiffnessXYZ", &C::linearStiffnessXYZ),
        TmComponentField("angularStiffnessSwing", &C::angularStiffnessSwing),
        TmComponentField("angularStiffnessTwist", &C::angularStiffnessTwist),
        TmComponentField("useScale", &C::useScale),
        TmComponentField("userLocation", &C::userLocation),
    };
};
