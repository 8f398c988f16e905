#pragma once

#include <cstdint>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"

/// How the decomposition fills the inside of a mesh.
enum class TmFillMode : std::int16_t {
    kFloodFill = 0,
    kSurfaceOnly = 1,
    kRaycastFill = 2,
};

template <>
struct TmEnumNames<TmFillMode> {
    static constexpr TmEnumName<TmFillMode> kNames[] = {{TmFillMode::kFloodFill, "Flood Fill"},
                                                        {TmFillMode::kSurfaceOnly, "Surface Only"}};
    static constexpr const char* kOther = "Raycast Fill";
};

/// The settings of a marker's convex decomposition.
struct TmConvexDecompositionComponent {
    TmFillMode fillMode = TmFillMode::kFloodFill;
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
