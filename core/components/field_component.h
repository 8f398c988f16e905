#pragma once

#include <cstdint>
#include <vector>

#include "core/components/field_table.h"
#include "core/math/types.h"

/// One point at which force fields act on a body.
struct TmFieldForce {
    Tumbra::Math::Vector3d position{0.0};  ///< in the marker's local frame
    Tumbra::Math::Vector3d force{0.0};     ///< zero when the point is laid out

    friend bool operator==(const TmFieldForce&, const TmFieldForce&) = default;
};

/// A marker's sample points for force fields.
struct TmFieldComponent {
    bool active = false;  ///< fields act on the marker only while set
    std::vector<TmFieldForce> points;
    std::int32_t seed = 1515;
    /// 0 "Center of Mass": one point that follows the centre of mass;
    /// 1 "Volumetric": points spread over the shape.
    std::int16_t centroids = 1;
};

template <>
struct TmFieldTable<TmFieldComponent> {
    using C = TmFieldComponent;
    static constexpr std::tuple kFields{
        TmComponentField("active", &C::active),
        TmComponentField("points", &C::points).readOnly(),
        TmComponentField("seed", &C::seed),
        TmComponentField("centroids", &C::centroids),
    };
};
