#pragma once

#include <cstdint>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"
#include "core/math/types.h"

namespace Tumbra {

/// What whole-body control tracks at an end effector (or note): the type,
/// the corners of a contact area, and the per-axis gains and weights after
/// the end effector's start state scaled them.
struct TmEndEffectorComponent {
    /// Contact points and areas are contacts for the control program.
    enum class Type : std::int16_t {
        kOff = 0,
        kPosition = 1,
        kContactPoint = 2,
        kContactArea = 3,
    };
    using enum Type;

    Type type = kOff;
    /// Corners of the contact area, scene units.
    Math::Vector3d contactSurfacePoint1{0.0};
    Math::Vector3d contactSurfacePoint2{0.0};
    Math::Vector3d contactSurfacePoint3{0.0};
    Math::Vector3d contactSurfacePoint4{0.0};
    /// Their unit normals; whole-body control fills them.
    Math::Vector3d contactSurfaceNormal1{0.0};
    Math::Vector3d contactSurfaceNormal2{0.0};
    Math::Vector3d contactSurfaceNormal3{0.0};
    Math::Vector3d contactSurfaceNormal4{0.0};
    Math::Vector3d linearStiffnessXYZ{20.0};
    Math::Vector3d angularStiffnessXYZ{20.0};
    Math::Vector3d linearDampingXYZ{8.0};
    Math::Vector3d angularDampingXYZ{8.0};
    Math::Vector3d linearWeightXYZ{1.0};
    Math::Vector3d angularWeightXYZ{1.0};
};

}  // namespace Tumbra

template <>
struct TmEnumNames<Tumbra::TmEndEffectorComponent::Type> {
    using Type = Tumbra::TmEndEffectorComponent::Type;
    static constexpr TmEnumName<Type> kNames[] = {{Type::kOff, "Off"},
                                                  {Type::kPosition, "Position"},
                                                  {Type::kContactPoint, "Contact Point"},
                                                  {Type::kContactArea, "Contact Area"}};
    static constexpr const char* kOther = "Unknown";
};

/// Written by the end effector's computes; the normals by whole-body control.
template <>
struct TmFieldTable<Tumbra::TmEndEffectorComponent> {
    using C = Tumbra::TmEndEffectorComponent;
    static constexpr std::tuple kFields{
        TmComponentField("type", &C::type),
        TmComponentField("contactSurfacePoint1", &C::contactSurfacePoint1).inUnit("scene units"),
        TmComponentField("contactSurfacePoint2", &C::contactSurfacePoint2).inUnit("scene units"),
        TmComponentField("contactSurfacePoint3", &C::contactSurfacePoint3).inUnit("scene units"),
        TmComponentField("contactSurfacePoint4", &C::contactSurfacePoint4).inUnit("scene units"),
        TmComponentField("contactSurfaceNormal1", &C::contactSurfaceNormal1).readOnly(),
        TmComponentField("contactSurfaceNormal2", &C::contactSurfaceNormal2).readOnly(),
        TmComponentField("contactSurfaceNormal3", &C::contactSurfaceNormal3).readOnly(),
        TmComponentField("contactSurfaceNormal4", &C::contactSurfaceNormal4).readOnly(),
        TmComponentField("linearStiffnessXYZ", &C::linearStiffnessXYZ),
        TmComponentField("angularStiffnessXYZ", &C::angularStiffnessXYZ),
        TmComponentField("linearDampingXYZ", &C::linearDampingXYZ),
        TmComponentField("angularDampingXYZ", &C::angularDampingXYZ),
        TmComponentField("linearWeightXYZ", &C::linearWeightXYZ),
        TmComponentField("angularWeightXYZ", &C::angularWeightXYZ),
    };
};
