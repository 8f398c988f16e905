#pragma once

#include <imgui.h>

#include <optional>
#include <string>
#include <unordered_map>

#include "render/util2d/texture_atlas.h"

// What the immediate-mode helpers (gui.h) keep between frames, and the
// pieces they share. Host thread only.
namespace Tumbra::Gui {

/// A hint window's geometry, fixed at its first call (pixels).
struct HintWindow {
    float width = 0.0f;
    float height = 0.0f;
    float padding = 0.0f;
};

/// The helpers' state, a registry-context object made on first use and
/// living to the end of the process.
struct GuiState {
    /// Of Knob: the mouse at the first call, at each click on a knob and after
    /// each drag step.
    std::optional<ImVec2> lastPos;
    /// Of ImageButtonWithLabel: the last button's result.
    bool clicked = false;
    std::optional<HintWindow> pressT;
    std::string pressTLabel;
    std::optional<HintWindow> interactiveMode;
    /// Of DragFloatRatio: the value under each label address when the mouse
    /// was last pressed.
    std::unordered_map<const char*, float> originalValues;

    GuiState() { originalValues.max_load_factor(1.0f); }
};

GuiState& guiState();

/// The atlas a scale draws from: Icon1x below 0.9, else Icon2x.
const Util2D::TextureAtlas& atlasFor(float scale);
/// An atlas's icon size: cellSize x px(1) / 1.5.
ImVec2 iconSize(const Util2D::TextureAtlas& atlas);
ImTextureID textureOf(const Util2D::TextureAtlas& atlas);

/// Pushes the three "on" button colours; pop them with PopStyleColor(3).
void pushOnColours();

}  // namespace Tumbra::Gui
