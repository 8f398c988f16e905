#pragma once

#include <cstdint>

#include "core/components/drawable_component.h"
#include "core/components/field_table.h"

// What the renderer keeps for drawing a marker and its gizmos. The renderer
// owns these records; the archetypes create them and write only the flags
// named below.

namespace Tumbra {

/// The drawing flags of one frame, consolidated by the renderer.
struct TmRenderDrawableComponent {
    bool changed = true;  ///< the drawable or its mesh must be rebuilt this frame
    bool visible = true;
    bool selected = false;                ///< the entity or its solver is selected
    bool drawLimitsWhenSelected = false;  ///< the solver draws limits for the selection only
    TmDisplayType displayType = TmDisplayType::kDefault;  ///< the effective one
};

/// Whether the marker's constraint is drawn.
struct TmConstraintDrawableComponent {
    bool value = false;
};

}  // namespace Tumbra

/// The drive gizmo; the marker writes `drawDrive` from "drawDrive".
struct TmDriveDrawableComponent {
    bool drawDrive = true;
};

/// The limit gizmo; the marker writes `drawLimit` from "drawLimit".
struct TmLimitDrawableComponent {
    bool drawLimit = true;
};

/// The renderer consolidates these every frame.
template <>
struct TmFieldTable<Tumbra::TmRenderDrawableComponent> {
    using C = Tumbra::TmRenderDrawableComponent;
    static constexpr std::tuple kFields{
        TmComponentField("changed", &C::changed),
        TmComponentField("visible", &C::visible),
        TmComponentField("selected", &C::selected).readOnly(),
        TmComponentField("drawLimitsWhenSelected", &C::drawLimitsWhenSelected).readOnly(),
        TmComponentField("displayType", &C::displayType).readOnly(),
    };
};

template <>
struct TmFieldTable<Tumbra::TmConstraintDrawableComponent> {
    using C = Tumbra::TmConstraintDrawableComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};

template <>
struct TmFieldTable<TmDriveDrawableComponent> {
    using C = TmDriveDrawableComponent;
    static constexpr std::tuple kFields{
        TmComponentField("drawDrive", &C::drawDrive),
    };
};

template <>
struct TmFieldTable<TmLimitDrawableComponent> {
    using C = TmLimitDrawableComponent;
    static constexpr std::tuple kFields{
        TmComponentField("drawLimit", &C::drawLimit),
    };
};
