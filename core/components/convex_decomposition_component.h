#pragma once

#include <cstdint>

#include "core/components/field_table.h"

/// The settings of a marker's convex decomposition.
struct TmConvexDecompositionComponent {
    std::int16_t fillMode = 0;  ///< 0 flood fill, 1 surface only, 2 raycast fill
    std::int32_t resolution = 100;
    double concavity = 0.01;
    double symmetryBias = 0.05;
    double revoluteBias = 0.05;
    double minVolume = 0.0;
    std::int32_t maxConvexHulls = 16;
    std::int32_t planeDownsampling = 4;
    std::int32_t convexhullDownsampling = 4;
    bool convexhullApproximation = true;
    bool projectHullVertices = true;
    bool asyncACD = true;
};

template <>
struct TmFieldTable<TmConvexDecompositionComponent> {
    using C = TmConvexDecompositionComponent;
    static constexpr std::tuple kFields{
        TmComponentField("fillMode", &C::fillMode),
        TmComponentField("resolution", &C::resolution),
        TmComponentField("concavity", &C::concavity),
        TmComponentField("symmetryBias", &C::symmetryBias),
        TmComponentField("revoluteBias", &C::revoluteBias),
        TmComponentField("minVolume", &C::minVolume),
        TmComponentField("maxConvexHulls", &C::maxConvexHulls),
        TmComponentField("planeDownsampling", &C::planeDownsampling),
        TmComponentField("convexhullDownsampling", &C::convexhullDownsampling),
        TmComponentField("convexhullApproximation", &C::convexhullApproximation),
        TmComponentField("projectHullVertices", &C::projectHullVertices),
        TmComponentField("asyncACD", &C::asyncACD),
    };
};
