#pragma once

#include <cstdint>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"

/// A marker's level of detail, preset or custom.
enum class TmLodPreset : std::int16_t {
    kLevel0 = 0,
    kLevel1 = 1,
    kLevel2 = 2,
    kCustom = 3,
};

/// How the solver's level L meets a marker's level M; a value without an
/// enumerator never keeps the marker.
enum class TmLodOp : std::int16_t {
    kLessThan = 0,     ///< culled while L < M
    kGreaterThan = 1,  ///< culled while L > M
    kEqual = 2,        ///< kept while L == M
    kNotEqual = 3,     ///< kept while L != M
};

template <>
struct TmEnumNames<TmLodPreset> {
    static constexpr TmEnumName<TmLodPreset> kNames[] = {{TmLodPreset::kLevel0, "Level0"},
                                                         {TmLodPreset::kLevel1, "Level1"},
                                                         {TmLodPreset::kLevel2, "Level2"}};
    static constexpr const char* kOther = "Custom";
};

template <>
struct TmEnumNames<TmLodOp> {
    static constexpr TmEnumName<TmLodOp> kNames[] = {{TmLodOp::kLessThan, "LessThan"},
                                                     {TmLodOp::kGreaterThan, "GreaterThan"},
                                                     {TmLodOp::kEqual, "Equal"}};
    static constexpr const char* kOther = "NotEqual";
};

/// A marker's level of detail, compared with its solver's.
struct TmLodComponent {
    TmLodPreset preset = TmLodPreset::kLevel0;
    TmLodOp op = TmLodOp::kLessThan;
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
