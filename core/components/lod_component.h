#pragma once

#include <cstdint>

#include "core/components/field_table.h"

/// A marker's level of detail, compared with its solver's.
struct TmLodComponent {
    std::int16_t preset = 0;  ///< 0 Level0, 1 Level1, 2 Level2, 3 Custom
    /// How the solver's level L meets this `level` M: 0 kept while L >= M,
    /// 1 while L <= M, 2 while equal, others while not equal.
    std::int16_t op = 0;
    std::uint32_t level = 0;
};

template <>
struct TmFieldTable<TmLodComponent> {
    using C = TmLodComponent;
    static constexpr std::tuple kFields{
        TmComponentField("preset", &C::preset),
        TmComponentField("op", &C::op),
        TmComponentField("level", &C::level),
    };
};
