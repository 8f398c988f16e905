#pragma once

#include "core/components/field_table.h"

/// Marks a fixed constraint for the physics world.
struct TmFixedJointComponent {
    bool value = false;
};

/// The scene file writes the component without members.
template <>
struct TmFieldTable<TmFixedJointComponent> {
    using C = TmFixedJointComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value).unsaved(),
    };
};
