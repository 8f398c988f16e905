#pragma once

#include "core/components/field_table.h"

/// The user-facing settings of a distance constraint.
struct TmDistanceJointUIComponent {
    float stiffness = 0.1f;
    float dampingRatio = 0.01f;
    bool useScale = false;
    bool useScaleForDistance = false;
};

template <>
struct TmFieldTable<TmDistanceJointUIComponent> {
    using C = TmDistanceJointUIComponent;
    static constexpr std::tuple kFields{
        TmComponentField("stiffness", &C::stiffness),
        TmComponentField("dampingRatio", &C::dampingRatio),
        TmComponentField("useScale", &C::useScale),
        TmComponentField("useScaleForDistance", &C::useScaleForDistance),
    };
};
