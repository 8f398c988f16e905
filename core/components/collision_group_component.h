#pragma once

#include <cstdint>

#include "core/components/field_table.h"

/// The id of a collision group, unique within the process.
struct TmCollisionGroupComponent {
    std::int32_t value = 0;
};

/// The interface settings of a collision group.
struct TmCollisionGroupUIComponent {
    bool enabled = true;
};

template <>
struct TmFieldTable<TmCollisionGroupComponent> {
    using C = TmCollisionGroupComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value).readOnly(),
    };
};

/// The scene file writes "enabled" as the constant true.
template <>
struct TmFieldTable<TmCollisionGroupUIComponent> {
    using C = TmCollisionGroupUIComponent;
    static constexpr std::tuple kFields{
        TmComponentField("enabled", &C::enabled).unsaved(),
    };
};
