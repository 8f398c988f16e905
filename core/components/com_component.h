#pragma once

#include "core/components/field_table.h"
#include "core/math/types.h"

namespace Tumbra {

/// A character's centre of mass, in physics units; all zero until the
/// multibody model exports it.
struct TmComComponent {
    Math::Vector3d position{0.0};
    Math::Vector3d velocity{0.0};      ///< per second
    Math::Vector3d acceleration{0.0};  ///< per second squared
};

}  // namespace Tumbra

template <>
struct TmFieldTable<Tumbra::TmComComponent> {
    using C = Tumbra::TmComComponent;
    static constexpr std::tuple kFields{
        TmComponentField("position", &C::position).inUnit("physics units").readOnly(),
        TmComponentField("velocity", &C::velocity).inUnit("physics units/s").readOnly(),
        TmComponentField("acceleration", &C::acceleration).inUnit("physics units/s²").readOnly(),
    };
};
