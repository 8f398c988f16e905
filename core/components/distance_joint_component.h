#pragma once

#include <cstdint>

#include "core/components/field_table.h"

/// A distance constraint between two anchor points.
struct TmDistanceJointComponent {
    /// 0 the distance at the start, 1 at least `minimum`, 2 at most
    /// `maximum`, 3 between the two.
    std::int16_t method = 0;
    float minimum = 0.0f;  ///< scene units, already multiplied by `scale`
    float maximum = 0.0f;  ///< scene units, already multiplied by `scale`
    float scale = 1.0f;
    float stiffness = 1000.0f;
    float damping = 10.0f;
    float tolerance = 0.0f;
};

template <>
struct TmFieldTable<TmDistanceJointComponent> {
    using C = TmDistanceJointComponent;
    static constexpr std::tuple kFields{
        TmComponentField("method", &C::method),
        TmComponentField("minimum", &C::minimum).inUnit("scene units"),
        TmComponentField("maximum", &C::maximum).inUnit("scene units"),
        TmComponentField("stiffness", &C::stiffness),
        TmComponentField("damping", &C::damping),
        TmComponentField("tolerance", &C::tolerance),
        TmComponentField("scale", &C::scale).unsaved(),
    };
};
