#pragma once

#include <cstdint>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"
#include "core/math/types.h"

/// How the values of two touching bodies combine.
enum class TmCombineMode : std::int32_t {
    kAverage = 0,
    kMin = 1,
    kMultiply = 2,
    kMax = 3,
};

/// A body's density: a material, or the custom density.
enum class TmDensityType : std::int16_t {
    kOff = 0,
    kCotton = 1,
    kWood = 2,
    kFlesh = 3,
    kUranium = 4,
    kBlackHole = 5,
    kCustom = 6,  ///< `densityCustom`
};

template <>
struct TmEnumNames<TmCombineMode> {
    static constexpr TmEnumName<TmCombineMode> kNames[] = {{TmCombineMode::kAverage, "Average"},
                                                           {TmCombineMode::kMin, "Min"},
                                                           {TmCombineMode::kMultiply, "Multiply"},
                                                           {TmCombineMode::kMax, "Max"}};
    static constexpr const char* kOther = "Unknown";
};

template <>
struct TmEnumNames<TmDensityType> {
    static constexpr TmEnumName<TmDensityType> kNames[] = {
        {TmDensityType::kOff, "Off"},         {TmDensityType::kCotton, "Cotton"},
        {TmDensityType::kWood, "Wood"},       {TmDensityType::kFlesh, "Flesh"},
        {TmDensityType::kUranium, "Uranium"}, {TmDensityType::kBlackHole, "BlackHole"},
        {TmDensityType::kCustom, "Custom"}};
    static constexpr const char* kOther = "Unknown";
};

/// A body's material and solver settings.
struct TmRigidComponent {
    float mass = 0.0f;  ///< kg; written when the body is built
    float friction = 0.8f;
    float restitution = 0.1f;
    float contactStiffness = 1.0f;
    float contactDampingRatio = 1.0f;
    bool contactAccelerationSpring = true;
    TmCombineMode contactCombineMode = TmCombineMode::kMultiply;
    TmCombineMode frictionCombineMode = TmCombineMode::kMultiply;
    float thickness = 0.02f;  ///< contact offset, scene units
    std::uint16_t reserved = 0;
    /// Grey levels 0 to 1 of the display types "Mass", "Friction" and
    /// "Restitution".
    float displayMass = 1.0f;
    float displayFriction = 1.0f;
    float displayRestitution = 1.0f;
    bool ignoreGravity = false;
    bool ignoreFields = false;
    bool collide = true;
    bool kinematic = false;
    float linearDamping = 0.5f;
    float angularDamping = 1.0f;
    std::uint32_t positionIterations = 8;    ///< at most 255
    std::uint32_t velocityIterations = 1;    ///< at most 255
    float maxContactImpulse = -1.0f;         ///< not above 0: unlimited
    float maxDepenetrationVelocity = -1.0f;  ///< not above 0: unlimited
    std::int32_t wakeCounter = 0;            ///< frames
    float sleepThreshold = 0.000005f;
    bool enableCCD = false;
    /// The rotation of the body's mass frame (x, y, z, w) = (0, 0, 0, 1).
    Tumbra::Math::Quaterniond centerOfMassRotation{1.0, 0.0, 0.0, 0.0};
    Tumbra::Math::Vector3d angularMass{1.0};
    Tumbra::Math::Vector3d centerOfMass{0.0};
    TmDensityType densityType = TmDensityType::kFlesh;
    float densityCustom = 1.0f;  ///< above 0: the density, else the mass decides
    std::int32_t collisionGroup = -1;
    bool useSceneScaleForThickness = true;
};

/// The scene file writes "parentRigid" 0 and "enabled" true after the fields.
template <>
struct TmFieldTable<TmRigidComponent> {
    using C = TmRigidComponent;
    static constexpr std::tuple kFields{
        TmComponentField("densityType", &C::densityType),
        TmComponentField("densityCustom", &C::densityCustom),
        TmComponentField("mass", &C::mass).inUnit("kg").readOnly(),
        TmComponentField("friction", &C::friction),
        TmComponentField("restitution", &C::restitution),
        TmComponentField("thickness", &C::thickness).inUnit("scene units").atLeast(0),
        TmComponentField("ignoreGravity", &C::ignoreGravity),
        TmComponentField("ignoreFields", &C::ignoreFields),
        TmComponentField("collide", &C::collide),
        TmComponentField("collisionGroup", &C::collisionGroup),
        TmComponentField("kinematic", &C::kinematic),
        TmComponentField("linearDamping", &C::linearDamping),
        TmComponentField("angularDamping", &C::angularDamping),
        TmComponentField("positionIterations", &C::positionIterations).between(0, 255),
        TmComponentField("velocityIterations", &C::velocityIterations).between(0, 255),
        TmComponentField("maxContactImpulse", &C::maxContactImpulse),
        TmComponentField("maxDepenetrationVelocity", &C::maxDepenetrationVelocity),
        TmComponentField("sleepThreshold", &C::sleepThreshold),
        TmComponentField("enableCCD", &C::enableCCD),
        TmComponentField("angularMass", &C::angularMass).readOnly(),
        TmComponentField("centerOfMass", &C::centerOfMass).inUnit("scene units").readOnly(),
        TmComponentField("contactStiffness", &C::contactStiffness),
        TmComponentField("contactDampingRatio", &C::contactDampingRatio),
        TmComponentField("contactAccelerationSpring", &C::contactAccelerationSpring).unsaved(),
        TmComponentField("contactCombineMode", &C::contactCombineMode).unsaved(),
        TmComponentField("frictionCombineMode", &C::frictionCombineMode).unsaved(),
        TmComponentField("displayMass", &C::displayMass).between(0, 1).readOnly().unsaved(),
        TmComponentField("displayFriction", &C::displayFriction).between(0, 1).readOnly().unsaved(),
        TmComponentField("displayRestitution", &C::displayRestitution)
            .between(0, 1)
            .readOnly()
            .unsaved(),
        TmComponentField("wakeCounter", &C::wakeCounter).inUnit("frames").unsaved(),
        TmComponentField("centerOfMassRotation", &C::centerOfMassRotation).readOnly().unsaved(),
        TmComponentField("useSceneScaleForThickness", &C::useSceneScaleForThickness).unsaved(),
    };
};
