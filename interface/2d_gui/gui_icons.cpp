#include <imgui_internal.h>

#include <string>

#include "interface/2d_gui/gui.h"
#include "interface/2d_gui/gui_state.h"
#include "render/util2d/px.h"

namespace Tumbra::Gui {

namespace {

const ImVec4 kClear(0.0f, 0.0f, 0.0f, 0.0f);
const ImVec4 kWhite(1.0f, 1.0f, 1.0f, 1.0f);

void pushHeaderColours(ImVec4 colour) {
    ImGui::PushStyleColor(ImGuiCol_HeaderActive, colour);
    ImGui::PushStyleColor(ImGuiCol_HeaderHovered, colour);
}

/// The box of a label-family item: the given size, or one fitted to the text
/// (and the icon, when there is one).
ImVec2 labelBox(ImVec2 size, const Util2D::TextureAtlas& atlas, ImVec2 text, bool withIcon) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 icon = iconSize(atlas);
    ImVec2 s = size;
    if (size.x <= 0.0f) {
        s.x = 2.0f * style.FramePadding.x + text.x;
        if (withIcon) s.x += icon.x + style.ItemSpacing.x;
        const float available = ImGui::GetContentRegionAvail().x;
        if (size.x == 0.0f && s.x < available) s.x = available - style.FramePadding.x;
    }
    if (size.y <= 0.0f) s.y = 2.0f * style.FramePadding.y + icon.y;
    return s;
}

/// The text beside what was drawn on this line, centred on the icon row.
void textBeside(const char* text, ImVec2 c, float iconHeight, ImVec2 textSize) {
    ImGui::SameLine();
    ImGui::SetCursorPos(
        ImVec2(ImGui::GetCursorPosX(), c.y + iconHeight / 2.0f - textSize.y / 2.0f));
    ImGui::TextUnformatted(text);
}

/// The old image button under the label's ID.
bool imageButton(const Util2D::TextureAtlas& atlas, Icon::Coord icon, const char* label) {
    const auto [uv0, uv1] = atlas.uv(icon);
    ImGui::PushID(label);
    const bool clicked =
        ImGui::ImageButton(textureOf(atlas), iconSize(atlas), uv0, uv1, -1, kClear, kWhite);
    ImGui::PopID();
    return clicked;
}

}  // namespace

void Image(Icon::Coord icon, float scale) {
    const Util2D::TextureAtlas& atlas = atlasFor(scale);
    const auto [uv0, uv1] = atlas.uv(icon);
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    const ImVec2 c = ImGui::GetCursorPos();
    ImGui::SetCursorPos(ImVec2(c.x + padding.x, c.y + padding.y));
    ImGui::Image(textureOf(atlas), iconSize(atlas), uv0, uv1, kWhite, kClear);
}

void Image2(Icon::Coord icon, float scale) {
    const ImVec2 s = iconSize(atlasFor(scale));
    const ImVec2 c = ImGui::GetCursorPos();
    ImGui::PushID(int(icon.column + icon.row));
    ImGui::ItemSize(s, 0.0f);
    ImGui::SameLine();
    ImGui::SetCursorPos(c);
    Image(icon, scale);
    ImGui::SameLine();
    ImGui::SetCursorPos(c);
    pushHeaderColours(kClear);
    ImGui::Selectable("", false, 0, s);
    ImGui::PopStyleColor(2);
    ImGui::PopID();
}

void Label(const char* text, ImVec2 size, float scale) {
    const Util2D::TextureAtlas& atlas = atlasFor(scale);
    const ImVec2 t = ImGui::CalcTextSize(text);
    const ImVec2 s = labelBox(size, atlas, t, false);
    const float ih = iconSize(atlas).y;
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 c = ImGui::GetCursorPos();
    ImGui::PushID(text);
    ImGui::ItemSize(s, style.FramePadding.y);
    ImGui::SameLine();
    ImGui::SetCursorPos(ImVec2(c.x + style.FramePadding.x, c.y + ih / 2.0f - t.y / 2.0f));
    pushHeaderColours(kClear);
    ImGui::TextUnformatted(text);
    ImGui::PopStyleColor(2);
    ImGui::SetCursorPos(c);
    ImGui::PopID();
}

void ImageWithLabel(Icon::Coord icon, const char* text, ImVec2 size, float scale) {
    const Util2D::TextureAtlas& atlas = atlasFor(scale);
    const ImVec2 t = ImGui::CalcTextSize(text);
    const ImVec2 s = labelBox(size, atlas, t, true);
    const ImVec2 c = ImGui::GetCursorPos();
    ImGui::PushID(text);
    ImGui::ItemSize(s, ImGui::GetStyle().FramePadding.y);
    ImGui::SameLine();
    ImGui::SetCursorPos(c);
    Image(icon, scale);
    // Alpha 100 clamps to opaque black.
    pushHeaderColours(ImVec4(0.0f, 0.0f, 0.0f, 100.0f));
    textBeside(text, c, iconSize(atlas).y, t);
    ImGui::PopStyleColor(2);
    ImGui::SetCursorPos(c);
    ImGui::PopID();
}

bool ImageButtonWithLabel(Icon::Coord icon, const char* text, ImVec2 size, float scale,
                          bool* toggle) {
    const Util2D::TextureAtlas& atlas = atlasFor(scale);
    const ImVec2 t = ImGui::CalcTextSize(text);
    const ImVec2 s = labelBox(size, atlas, t, true);
    const ImVec2 c = ImGui::GetCursorPos();
    GuiState& state = guiState();
    ImGui::PushID(text);
    const bool on = toggle && *toggle;
    if (on) pushOnColours();
    state.clicked = ImGui::Button("", s);
    if (on) ImGui::PopStyleColor(3);
    if (toggle && state.clicked) *toggle = !*toggle;
    ImGui::SameLine();
    ImGui::SetCursorPos(c);
    Image(icon, scale);
    textBeside(text, c, iconSize(atlas).y, t);
    ImGui::SetCursorPos(c);
    pushHeaderColours(kClear);
    ImGui::Selectable("", false, 0, s);
    ImGui::PopStyleColor(2);
    ImGui::PopID();
    return state.clicked;
}

bool CheckButton(const char* label, bool* value, ImVec2 size) {
    const bool on = *value;
    if (on) pushOnColours();
    const bool clicked = ImGui::Button(label, size);
    if (on) ImGui::PopStyleColor(3);
    if (clicked) *value = !*value;
    return clicked;
}

bool CheckButton(Icon::Coord icon, bool* value, const char* label, float scale) {
    const bool on = *value;
    if (on) pushOnColours();
    const bool clicked = ImageButton(icon, label, nullptr, scale);
    if (on) ImGui::PopStyleColor(3);
    if (clicked) *value = !*value;
    return clicked;
}

bool ImageButton(Icon::Coord icon, const char* label, bool* toggle, float scale) {
    const bool on = toggle && *toggle;
    if (on) pushOnColours();
    const bool clicked = imageButton(atlasFor(scale), icon, label);
    if (on) ImGui::PopStyleColor(3);
    if (toggle && clicked) *toggle = !*toggle;
    return clicked;
}

void CheckImage(Icon::Coord icon, bool on, const char* label, float scale) {
    if (on) pushOnColours();
    ImageButton(icon, label, nullptr, scale);
    if (on) ImGui::PopStyleColor(3);
}

bool BeginLabelRow(const char* name, float width, float scale) {
    const float height =
        2.0f * ImGui::GetStyle().FramePadding.y + atlasFor(scale).cellSize.y * Util2D::px(1) / 1.5f;
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ImU32(0x28000000));
    return ImGui::BeginChild(name, ImVec2(-width, height), false, ImGuiWindowFlags_NoScrollbar);
}

void EndLabelRow() {
    ImGui::EndChild();
    ImGui::PopStyleColor(1);
}

}  // namespace Tumbra::Gui
