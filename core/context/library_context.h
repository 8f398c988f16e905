#pragma once

#include <cstdint>

#include "core/components/field_table.h"
#include "core/shared/enums.h"

/// Who drives evaluation.
enum class TmEvaluatorHint : std::uint16_t {
    kOff = 0,
    kHost = 1,
    kTumbra = 2,
};

/// What the library is doing and who drives evaluation.
struct TmContext {
    TmContextState state = TmContextState::kInitialising;  ///< set and cleared bit by bit
    TmEvaluatorHint evaluatorHint = TmEvaluatorHint::kTumbra;
    std::uint16_t evaluationMode = 1;  ///< mirrors the option "evaluationMode"
    bool isPlugin = false;             ///< runs as a plug-in of a host application
};

template <>
struct TmFieldTable<TmContext> {
    using C = TmContext;
    static constexpr std::tuple kFields{
        TmComponentField("state", &C::state).readOnly(),
        TmComponentField("evaluatorHint", &C::evaluatorHint).readOnly(),
        TmComponentField("evaluationMode", &C::evaluationMode).readOnly(),
        TmComponentField("isPlugin", &C::isPlugin).readOnly(),
    };
};
