#include "interface/imgui_impl_tumbra/corporate_grey_style.h"

#include <imgui.h>

#include <utility>

#include "interface/imgui_impl_tumbra/vector_operators.h"
#include "render/util2d/px.h"

namespace {

using Tumbra::Util2D::px;

void applySizes(ImGuiStyle& style) {
    style.WindowPadding = ImVec2(px(3), px(3));
    style.WindowRounding = 0.0f;
    style.WindowBorderSize = px(0);
    style.WindowMenuButtonPosition = ImGuiDir_None;
    style.ChildRounding = px(3);
    style.ChildBorderSize = px(0);
    style.PopupRounding = px(3);
    style.PopupBorderSize = px(0);
    style.FramePadding = ImVec2(px(4), px(3));
    style.FrameRounding = px(3);
    style.FrameBorderSize = px(0);
    style.ItemSpacing = ImVec2(px(2), px(2));
    style.ScrollbarSize = px(18);
    style.ScrollbarRounding = px(2);
    style.GrabMinSize = px(6);
    style.GrabRounding = px(8);
    style.TabRounding = px(0);
    style.TabBorderSize = px(0);
}

// clang-format off
const std::pair<ImGuiCol, ImVec4> kColors[] = {
    {ImGuiCol_Text, {1.0f, 1.0f, 1.0f, 1.0f}},
    {ImGuiCol_TextDisabled, {0.4f, 0.4f, 0.4f, 1.0f}},
    {ImGuiCol_WindowBg, {0.25f, 0.25f, 0.25f, 1.0f}},
    {ImGuiCol_ChildBg, {0.25f, 0.25f, 0.25f, 1.0f}},
    {ImGuiCol_PopupBg, {0.0f, 0.0f, 0.0f, 1.0f}},
    {ImGuiCol_Border, {0.12f, 0.12f, 0.12f, 0.71f}},
    {ImGuiCol_BorderShadow, {1.0f, 1.0f, 1.0f, 0.06f}},
    {ImGuiCol_FrameBg, {0.0f, 0.0f, 0.0f, 0.5f}},
    {ImGuiCol_FrameBgHovered, {0.0f, 0.0f, 0.0f, 0.6f}},
    {ImGuiCol_FrameBgActive, {0.0f, 0.0f, 0.0f, 0.9f}},
    {ImGuiCol_TitleBg, {0.19f, 0.19f, 0.19f, 1.0f}},
    {ImGuiCol_TitleBgActive, {0.211f, 0.276f, 0.318f, 1.0f}},
    {ImGuiCol_TitleBgCollapsed, {0.17f, 0.17f, 0.17f, 0.9f}},
    {ImGuiCol_MenuBarBg, {0.335f, 0.335f, 0.335f, 1.0f}},
    {ImGuiCol_ScrollbarBg, {0.24f, 0.24f, 0.24f, 0.53f}},
    {ImGuiCol_ScrollbarGrab, {0.41f, 0.41f, 0.41f, 1.0f}},
    {ImGuiCol_ScrollbarGrabHovered, {0.52f, 0.52f, 0.52f, 1.0f}},
    {ImGuiCol_ScrollbarGrabActive, {0.76f, 0.76f, 0.76f, 1.0f}},
    {ImGuiCol_CheckMark, {0.65f, 0.65f, 0.65f, 1.0f}},
    {ImGuiCol_SliderGrab, {0.52f, 0.52f, 0.52f, 1.0f}},
    {ImGuiCol_SliderGrabActive, {0.64f, 0.64f, 0.64f, 1.0f}},
    {ImGuiCol_Button, {0.0f, 0.0f, 0.0f, 0.5f}},
    {ImGuiCol_ButtonHovered, {0.0f, 0.0f, 0.0f, 0.6f}},
    {ImGuiCol_ButtonActive, {0.0f, 0.0f, 0.0f, 0.9f}},
    {ImGuiCol_HeaderHovered, {0.25f, 0.4f, 0.5f, 1.0f}},
    {ImGuiCol_HeaderActive, {0.225f, 0.36f, 0.45f, 1.0f}},
    {ImGuiCol_Separator, {0.0f, 0.0f, 0.0f, 0.137f}},
    {ImGuiCol_SeparatorHovered, {0.7f, 0.671f, 0.6f, 0.29f}},
    {ImGuiCol_SeparatorActive, {0.702f, 0.671f, 0.6f, 0.674f}},
    {ImGuiCol_TabHovered, {0.0f, 0.0f, 0.0f, 0.6f}},
    {ImGuiCol_Tab, {0.0f, 0.0f, 0.0f, 0.5f}},
    {ImGuiCol_PlotLines, {0.61f, 0.61f, 0.61f, 1.0f}},
    {ImGuiCol_PlotLinesHovered, {1.0f, 0.43f, 0.35f, 1.0f}},
    {ImGuiCol_PlotHistogram, {0.5f, 0.7f, 0.0f, 1.0f}},
    {ImGuiCol_PlotHistogramHovered, {1.0f, 0.6f, 0.0f, 1.0f}},
    {ImGuiCol_TextSelectedBg, {0.73f, 0.73f, 0.73f, 0.35f}},
    {ImGuiCol_DragDropTarget, {1.0f, 1.0f, 0.0f, 0.9f}},
    {ImGuiCol_NavHighlight, {0.26f, 0.59f, 0.98f, 1.0f}},
    {ImGuiCol_NavWindowingHighlight, {1.0f, 1.0f, 1.0f, 0.7f}},
    {ImGuiCol_NavWindowingDimBg, {0.8f, 0.8f, 0.8f, 0.2f}},
    {ImGuiCol_ModalWindowDimBg, {0.8f, 0.8f, 0.8f, 0.35f}},
};
// clang-format on

constexpr float kGripHoveredBrightness = 1.4f;
constexpr float kGripActiveBrightness = 1.6f;

void applyColors(ImVec4* colors) {
    // Colours the table leaves out keep the dark style's.
    ImGui::StyleColorsDark();
    for (const auto& [index, color] : kColors) colors[index] = color;
    const ImVec4 header = colors[ImGuiCol_TitleBg];
    colors[ImGuiCol_Header] = header;
    colors[ImGuiCol_ResizeGrip] = header;
    colors[ImGuiCol_ResizeGripHovered] = header * kGripHoveredBrightness;
    colors[ImGuiCol_ResizeGripActive] = header * kGripActiveBrightness;
}

}  // namespace

void Tumbra::CorporateGreyStyle() {
    ImGuiStyle& style = ImGui::GetStyle();
    applySizes(style);
    applyColors(style.Colors);
    ImGuiIO& io = ImGui::GetIO();
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    io.ConfigWindowsResizeFromEdges = true;
}
