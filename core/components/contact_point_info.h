#pragma once

#include <cstdint>

#include "core/components/field_table.h"
#include "core/math/types.h"

/// One contact point, or one recorded constraint force, of an entity.
struct TmContactPointInfo {
    /// Bits of `flags`.
    static constexpr std::uint32_t kContact = 1;            ///< a contact point
    static constexpr std::uint32_t kConstraintForce = 2;    ///< a constraint force
    static constexpr std::uint32_t kStaticOrKinematic = 8;  ///< one side is static or kinematic
    static constexpr std::uint32_t kSameCharacter = 16;     ///< both sides in one character

    /// The contact point, or the body's world centre of mass for a
    /// constraint force; physics units.
    Tumbra::Math::Vector3d position{0.0};
    /// The contact normal, or the unit direction of the constraint force.
    Tumbra::Math::Vector3d normal{0.0};
    /// The contact impulse, or minus the constraint force times the substep time.
    Tumbra::Math::Vector3d impulse{0.0};
    std::uint32_t flags = 0;
    std::uint16_t reserved = 0;  ///< always 0
};

/// Written by the physics step only.
template <>
struct TmFieldTable<TmContactPointInfo> {
    using C = TmContactPointInfo;
    static constexpr std::tuple kFields{
        TmComponentField("position", &C::position).inUnit("physics units").readOnly(),
        TmComponentField("normal", &C::normal).readOnly(),
        TmComponentField("impulse", &C::impulse).readOnly(),
        TmComponentField("flags", &C::flags).readOnly(),
    };
};
