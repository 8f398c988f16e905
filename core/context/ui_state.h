#pragma once

#include <string>

/// The state of the interface's window and panels, kept by the script layer.
struct TmUIState {
    std::string focusedPanel;
    std::string hoveredPanel;
    bool isWindowMaximised = false;
    float windowCaptionHeight = 0.0f;
    float windowCaptionLeft = 0.0f;
    float windowCaptionRight = 0.0f;
};
