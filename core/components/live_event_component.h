#pragma once

#include <array>
#include <cstdint>

#include "core/components/field_table.h"

/// One queued Live Mode interaction: a 40-byte record whose words the
/// interaction that queues it gives meaning to. Nothing queues one yet.
struct TmLiveEventComponent {
    std::array<std::uint64_t, 5> data{};
};

template <>
struct TmFieldTable<TmLiveEventComponent> {
    static constexpr std::tuple kFields{
        TmComponentField("data", &TmLiveEventComponent::data),
    };
};
