#pragma once

#include "core/components/field_table.h"
#include "core/math/types.h"

/// The pose a kinematic body follows: the marker's "inputMatrix" without
/// its scale, scene units.
struct TmKinematicComponent {
    Tumbra::Math::Matrix4d matrix{1.0};
};

template <>
struct TmFieldTable<TmKinematicComponent> {
    using C = TmKinematicComponent;
    static constexpr std::tuple kFields{
        TmComponentField("matrix", &C::matrix).inUnit("scene units").readOnly(),
    };
};
