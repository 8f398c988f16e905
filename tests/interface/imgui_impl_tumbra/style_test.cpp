#include <gtest/gtest.h>

#include <imgui.h>

#include "core/context/application_state.h"
#include "core/context/registry.h"
#include "core/main/singletons.h"
#include "interface/imgui_impl_tumbra/corporate_grey_style.h"
#include "interface/imgui_impl_tumbra/imgui_impl_tumbra.h"
#include "interface/imgui_impl_tumbra/vector_operators.h"

namespace {

/// A Dear ImGui context of its own over start-up's singletons, the
/// interface scaled by two.
class Style : public ::testing::Test {
protected:
    void SetUp() override {
        Tumbra::Context::createSingletons();
        TmGlobals->get<TmApplicationStateComponent>().dpiScale = 2.0;
        ImGui::CreateContext();
    }
    void TearDown() override { ImGui::DestroyContext(); }
};

void expectColor(const ImVec4& color, const ImVec4& expected, const char* what) {
    EXPECT_FLOAT_EQ(color.x, expected.x) << what;
    EXPECT_FLOAT_EQ(color.y, expected.y) << what;
    EXPECT_FLOAT_EQ(color.z, expected.z) << what;
    EXPECT_FLOAT_EQ(color.w, expected.w) << what;
}

TEST_F(Style, SizesFollowTheInterfaceScale) {
    Tumbra::CorporateGreyStyle();
    const ImGuiStyle& style = ImGui::GetStyle();
    const struct {
        float value;
        float expected;
        const char* what;
    } cases[] = {{style.WindowPadding.x, 6, "window padding"},
                 {style.WindowRounding, 0, "window rounding"},
                 {style.WindowBorderSize, 0, "window border"},
                 {style.ChildRounding, 6, "child rounding"},
                 {style.PopupRounding, 6, "popup rounding"},
                 {style.FramePadding.x, 8, "frame padding x"},
                 {style.FramePadding.y, 6, "frame padding y"},
                 {style.FrameRounding, 6, "frame rounding"},
                 {style.ItemSpacing.y, 4, "item spacing"},
                 {style.ScrollbarSize, 36, "scrollbar size"},
                 {style.ScrollbarRounding, 4, "scrollbar rounding"},
                 {style.GrabMinSize, 12, "grab size"},
                 {style.GrabRounding, 16, "grab rounding"},
                 {style.TabRounding, 0, "tab rounding"},
                 {style.TabBorderSize, 0, "tab border"}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.value, c.expected) << c.what;
    EXPECT_EQ(style.WindowMenuButtonPosition, ImGuiDir_None);
    EXPECT_TRUE(ImGui::GetIO().ConfigWindowsMoveFromTitleBarOnly);
    EXPECT_TRUE(ImGui::GetIO().ConfigWindowsResizeFromEdges);
}

TEST_F(Style, ColoursAreGreyOverTheDarkStyle) {
    ImGuiStyle dark;
    ImGui::StyleColorsDark(&dark);
    ImGui::StyleColorsLight();
    Tumbra::CorporateGreyStyle();
    const ImVec4* colors = ImGui::GetStyle().Colors;
    expectColor(colors[ImGuiCol_WindowBg], {0.25f, 0.25f, 0.25f, 1}, "window");
    expectColor(colors[ImGuiCol_PopupBg], {0, 0, 0, 1}, "popup");
    expectColor(colors[ImGuiCol_TitleBgActive], {0.211f, 0.276f, 0.318f, 1}, "active title");
    expectColor(colors[ImGuiCol_Header], {0.19f, 0.19f, 0.19f, 1}, "header");
    expectColor(colors[ImGuiCol_ResizeGrip], {0.19f, 0.19f, 0.19f, 1}, "grip");
    expectColor(colors[ImGuiCol_ResizeGripHovered], {0.19f * 1.4f, 0.19f * 1.4f, 0.19f * 1.4f, 1},
                "hovered grip");
    expectColor(colors[ImGuiCol_ResizeGripActive], {0.19f * 1.6f, 0.19f * 1.6f, 0.19f * 1.6f, 1},
                "active grip");
    expectColor(colors[ImGuiCol_ModalWindowDimBg], {0.8f, 0.8f, 0.8f, 0.35f}, "modal dim");
    expectColor(colors[ImGuiCol_TabActive], dark.Colors[ImGuiCol_TabActive], "active tab");
    expectColor(colors[ImGuiCol_TableHeaderBg], dark.Colors[ImGuiCol_TableHeaderBg],
                "table header");
}

TEST_F(Style, TheBackEndComesAndGoesWithItsSettings) {
    ASSERT_TRUE(ImGui_ImplTumbra_Init());
    ImGuiIO& io = ImGui::GetIO();
    EXPECT_STREQ(io.BackendPlatformName, "imgui_impl_tumbra");
    EXPECT_EQ(ImGui::GetStyle().WindowRounding, 0.0f);
    ImGui_ImplTumbra_Shutdown();
    EXPECT_EQ(io.BackendPlatformName, nullptr);
    EXPECT_EQ(io.BackendPlatformUserData, nullptr);
    EXPECT_EQ(io.GetClipboardTextFn, nullptr);
    EXPECT_EQ(io.SetClipboardTextFn, nullptr);
}

TEST(VectorOperators, ApplyScalarsToBothComponentsAndColoursToRgbOnly) {
    const ImVec4 scaled = ImVec4(0.1f, 0.2f, 0.3f, 0.5f) * 2.0f;
    EXPECT_FLOAT_EQ(scaled.x, 0.2f);
    EXPECT_FLOAT_EQ(scaled.z, 0.6f);
    EXPECT_FLOAT_EQ(scaled.w, 0.5f);
    const ImVec2 v(3, 5);
    const struct {
        ImVec2 result;
        ImVec2 expected;
    } cases[] = {{v + 1.0f, {4, 6}},         {v - 1.0f, {2, 4}},
                 {v * 2.0f, {6, 10}},        {v + ImVec2(1, 2), {4, 7}},
                 {v - ImVec2(1, 2), {2, 3}}, {v * ImVec2(2, 3), {6, 15}}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.x, c.expected.x);
        EXPECT_EQ(c.result.y, c.expected.y);
    }
    ImVec2 w = v;
    w -= 2.0f;
    EXPECT_EQ(w.x, 1.0f);
    EXPECT_EQ(w.y, 3.0f);
}

}  // namespace
