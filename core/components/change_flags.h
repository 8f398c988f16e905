#pragma once

#include "core/components/field_table.h"

// Change flags: one step sets them, another clears them after rebuilding.
// Handlers connected to a flag's update signal run on every write of it,
// true or false. TmDrawableChangedComponent and TmMembersChangedComponent
// have files of their own.

/// A marker's joint must be rebuilt.
struct TmJointChangedComponent {
    bool value = true;
};

/// A marker's shape changed: `physics` asks for a new cook and body,
/// `render` for a new drawn mesh (the renderer clears it).
struct TmMeshChangedComponent {
    bool physics = true;
    bool render = false;
};

/// The solver must redraw its scene; the renderer clears it.
struct TmSceneRenderComponent {
    bool value = true;
};

namespace Tumbra {

/// The entity's scale changed.
struct TmScaleChangedComponent {
    bool value = true;
};

/// The solver's physics scene must be rebuilt before the next step.
struct TmNewSceneComponent {
    bool value = false;
};

/// The solver's frame buffers must be rebuilt.
struct TmBufferChangedComponent {
    bool value = true;
};

/// The solver's force fields changed.
struct TmFieldsChangedComponent {
    bool value = true;
};

/// The solver's roots must be found again.
struct TmRootChangedComponent {
    bool value = true;
};

/// Set after every computation of the solver's start or current state.
struct TmSolverChangedComponent {
    bool value = false;
};

}  // namespace Tumbra

template <>
struct TmFieldTable<TmJointChangedComponent> {
    using C = TmJointChangedComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};

template <>
struct TmFieldTable<TmMeshChangedComponent> {
    using C = TmMeshChangedComponent;
    static constexpr std::tuple kFields{
        TmComponentField("physics", &C::physics),
        TmComponentField("render", &C::render),
    };
};

template <>
struct TmFieldTable<TmSceneRenderComponent> {
    using C = TmSceneRenderComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};

template <>
struct TmFieldTable<Tumbra::TmScaleChangedComponent> {
    using C = Tumbra::TmScaleChangedComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};

template <>
struct TmFieldTable<Tumbra::TmNewSceneComponent> {
    using C = Tumbra::TmNewSceneComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};

template <>
struct TmFieldTable<Tumbra::TmBufferChangedComponent> {
    using C = Tumbra::TmBufferChangedComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};

template <>
struct TmFieldTable<Tumbra::TmFieldsChangedComponent> {
    using C = Tumbra::TmFieldsChangedComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};

template <>
struct TmFieldTable<Tumbra::TmRootChangedComponent> {
    using C = Tumbra::TmRootChangedComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};

template <>
struct TmFieldTable<Tumbra::TmSolverChangedComponent> {
    using C = Tumbra::TmSolverChangedComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};
