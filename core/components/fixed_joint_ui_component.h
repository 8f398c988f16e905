#pragma once

#include "core/components/field_table.h"

/// The user-facing settings of a fixed constraint.
struct TmFixedJointUIComponent {
    bool enabled = true;
};

/// The scene file writes "enabled" as the constant true.
template <>
struct TmFieldTable<TmFixedJointUIComponent> {
    using C = TmFixedJointUIComponent;
    static constexpr std::tuple kFields{
        TmComponentField("enabled", &C::enabled).unsaved(),
    };
};
