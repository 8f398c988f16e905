#pragma once

#include <cstdint>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"

/// Which distances a distance constraint allows.
enum class TmDistanceMethod : std::int16_t {
    kFromStart = 0,  ///< the distance at the start
    kMinimum = 1,    ///< at least `minimum`
    kMaximum = 2,    ///< at most `maximum`
    kCustom = 3,     ///< between the two
};

template <>
struct TmEnumNames<TmDistanceMethod> {
    static constexpr TmEnumName<TmDistanceMethod> kNames[] = {
        {TmDistanceMethod::kFromStart, "FromStart"},
        {TmDistanceMethod::kMinimum, "Minimum"},
        {TmDistanceMethod::kMaximum, "Maximum"},
        {TmDistanceMethod::kCustom, "Custom"}};
    static constexpr const char* kOther = "Unknown";
};

/// A distance constraint between two anchor points.
struct TmDistanceJointComponent {
    TmDistanceMethod method = TmDistanceMethod::kFromStart;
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
