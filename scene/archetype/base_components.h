#pragma once

#include <cstdint>

#include "core/components/field_table.h"
#include "core/shared/enums.h"

// The components that the base create puts on every entity made by an
// archetype, after its TmArchetypeComponent and TmNameComponent.

/// Whether the entity takes part in the simulation.
struct TmEnabledComponent {
    bool value = true;
};

/// The "enabled" switch as last read by Tumbra::Common::isEnabledInUi.
struct TmUIEnabledComponent {
    bool value = true;
};

/// True while the entity is soft-removed.
struct TmRemovedComponent {
    bool value = false;
};

/// The id the entity had in the scene file it was read from; -1 for none.
struct TmImportId {
    std::int32_t value = -1;
};

/// The entity's evaluation: its status, what is out of date, and the frame.
struct TmEvaluationComponent {
    TmStatus status = TmStatus::kIgnored;
    TmDirty dirty = TmDirty::kAny;
    std::int32_t frame = 2147483647;
};

template <>
struct TmFieldTable<TmEnabledComponent> {
    using C = TmEnabledComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};

template <>
struct TmFieldTable<TmUIEnabledComponent> {
    using C = TmUIEnabledComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value).readOnly(),
    };
};

template <>
struct TmFieldTable<TmRemovedComponent> {
    using C = TmRemovedComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value).readOnly(),
    };
};

template <>
struct TmFieldTable<TmImportId> {
    using C = TmImportId;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value).readOnly(),
    };
};

template <>
struct TmFieldTable<TmEvaluationComponent> {
    using C = TmEvaluationComponent;
    static constexpr std::tuple kFields{
        TmComponentField("status", &C::status).readOnly(),
        TmComponentField("dirty", &C::dirty).readOnly(),
        TmComponentField("frame", &C::frame).readOnly(),
    };
};
