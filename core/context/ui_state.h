#pragma once

#include <string>

#include "core/components/field_table.h"

/// The state of the interface's window and panels, kept by the script layer.
struct TmUIState {
    std::string focusedPanel;
    std::string hoveredPanel;
    bool isWindowMaximised = false;
    float windowCaptionHeight = 0.0f;
    float windowCaptionLeft = 0.0f;
    float windowCaptionRight = 0.0f;
};

template <>
struct TmFieldTable<TmUIState> {
    using C = TmUIState;
    static constexpr std::tuple kFields{
        TmComponentField("focusedPanel", &C::focusedPanel),
        TmComponentField("hoveredPanel", &C::hoveredPanel),
        TmComponentField("isWindowMaximised", &C::isWindowMaximised),
        TmComponentField("windowCaptionHeight", &C::windowCaptionHeight),
        TmComponentField("windowCaptionLeft", &C::windowCaptionLeft),
        TmComponentField("windowCaptionRight", &C::windowCaptionRight),
    };
};
