#pragma once

#include <cstdint>

#include "core/components/field_table.h"

/// Which readers of a solver's member list must read it again; each reader
/// clears the bits it consumed.
struct TmMembersDirty {
    static constexpr std::uint32_t kNone = 0;
    static constexpr std::uint32_t kBuffer = 1u << 0;        ///< the frame buffers
    static constexpr std::uint32_t kUiOutliner = 1u << 1;    ///< the interface's outliner
    static constexpr std::uint32_t kUiProperties = 1u << 2;  ///< the interface's property panels
    static constexpr std::uint32_t kAll = 0x7fffffff;

    std::uint32_t value = kAll;
};

template <>
struct TmFieldTable<TmMembersDirty> {
    using C = TmMembersDirty;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value),
    };
};
