#pragma once

#include <imgui.h>

#include <string>

namespace UI {

/// The size of a text in Dear ImGui's current font; throws std::logic_error
/// while no font is current (no Dear ImGui frame has begun).
ImVec2 textSize(const std::string& text);

/// Dear ImGui's current font size; the same std::logic_error without a font.
float fontSize();

}  // namespace UI
