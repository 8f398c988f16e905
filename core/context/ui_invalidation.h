#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/components/field_table.h"

/// The aspects of the application that the interface redraws on change.
enum class TmUiChange : std::uint32_t {
    Selection = 0,
    Time = 1,
    Physics = 2,
    State = 3,
    Execution = 4,
    Mode = 5,
    Undo = 6,
    Topology = 7,
    RemovedUnremoved = 8,
};

/// One counter per `TmUiChange`, raised by one by whatever changes that aspect.
struct TmUiInvalidation {
    std::array<std::uint32_t, 9> counters{};

    std::uint32_t& operator[](TmUiChange change) {
        return counters[static_cast<std::size_t>(change)];
    }
    std::uint32_t operator[](TmUiChange change) const {
        return counters[static_cast<std::size_t>(change)];
    }
};

/// Raised through bump() only.
template <>
struct TmFieldTable<TmUiInvalidation> {
    using C = TmUiInvalidation;
    static constexpr std::tuple kFields{
        TmComponentField("counters", &C::counters).readOnly(),
    };
};
