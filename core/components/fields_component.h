#pragma once

#include <vector>

#include "core/components/field_table.h"
#include "core/math/types.h"
#include "core/shared/color.h"
#include "core/shared/force_mode.h"

/// A solver's force-field settings; every full start state makes a fresh one.
struct TmFieldsComponent {
    TmForceMode forceMode = TmForceMode::kForce;  ///< from "forceMode"
};

/// The force-field lines a solver draws; the renderer fills and reads them.
struct TmFieldsDrawableComponent {
    /// One polyline: its points (physics units) and one colour per point.
    struct Line {
        std::vector<Tumbra::Math::Vector3d> points;
        std::vector<TmColor> colors;

        bool operator==(const Line&) const = default;
    };
    std::vector<Line> lines;
};

template <>
struct TmFieldTable<TmFieldsComponent> {
    using C = TmFieldsComponent;
    static constexpr std::tuple kFields{
        TmComponentField("forceMode", &C::forceMode),
    };
};

template <>
struct TmFieldTable<TmFieldsDrawableComponent> {
    using C = TmFieldsDrawableComponent;
    static constexpr std::tuple kFields{
        TmComponentField("lines", &C::lines).readOnly(),
    };
};
