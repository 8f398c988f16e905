#pragma once

#include <cstdint>
#include <vector>

#include "core/components/field_table.h"
#include "core/math/types.h"

namespace Tumbra {

/// One sphere of a tapered capsule.
struct TmTaperedPoint {
    Math::Vector3d position{0.0};  ///< in the marker's frame, scene units
    double radius = 0.0;           ///< scene units

    bool operator==(const TmTaperedPoint&) const = default;
};

/// The spheres that approximate a marker's tapered capsule.
struct TmTaperedCapsuleComponent {
    std::vector<TmTaperedPoint> points;
    std::int32_t spheresPerRadius = 2;
};

}  // namespace Tumbra

template <>
struct TmFieldTable<Tumbra::TmTaperedCapsuleComponent> {
    using C = Tumbra::TmTaperedCapsuleComponent;
    static constexpr std::tuple kFields{
        TmComponentField("points", &C::points).readOnly(),
        TmComponentField("spheresPerRadius", &C::spheresPerRadius),
    };
};
