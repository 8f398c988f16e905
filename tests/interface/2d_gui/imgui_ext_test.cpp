#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

#include "interface/2d_gui/imgui_ext.h"
#include "interface/headless_imgui.h"

// ImGuiExt on a headless Dear ImGui context without GL: the vertex
// transforms, the stand-ins, and the widgets drawn into a given list.

namespace {

/// A list holding the given vertex positions only.
class Vertices {
public:
    explicit Vertices(std::initializer_list<ImVec2> positions) : list_(&shared_) {
        for (const ImVec2& p : positions) {
            ImDrawVert vertex{};
            vertex.pos = p;
            list_.VtxBuffer.push_back(vertex);
        }
    }
    ImDrawList* list() { return &list_; }
    ImVec2 operator[](int i) const { return list_.VtxBuffer[i].pos; }

private:
    ImDrawListSharedData shared_;
    ImDrawList list_;
};

void expectAt(ImVec2 actual, ImVec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

TEST(DrawListTransforms, MoveEveryVertex) {
    const float half = std::numbers::pi_v<float> / 2.0f;
    Vertices v({{1, 0}, {11, 12}, {3, -4}});
    ImGuiExt::Rotate(v.list(), ImVec2(0, 0), half);
    expectAt(v[0], {0, 1}, "(1, 0) turned a quarter");
    expectAt(v[2], {4, 3}, "(3, -4) turned a quarter");

    Vertices s({{11, 12}, {10, 10}});
    ImGuiExt::Scale(s.list(), ImVec2(10, 10), ImVec2(2, 2));
    expectAt(s[0], {12, 14}, "scaled about (10, 10)");
    expectAt(s[1], {10, 10}, "the centre stays");

    Vertices t({{1, 2}});
    ImGuiExt::Translate(t.list(), ImVec2(3, -5));
    expectAt(t[0], {4, -3}, "translated");

    Vertices r({{5, 7}});
    ImGuiExt::Rotate(r.list(), ImVec2(5, 6), half);
    expectAt(r[0], {4, 6}, "about a pivot");
}

TEST(DrawListTransforms, PerspectiveTurns) {
    Vertices unturned({{3, 4}, {-2, 9}});
    ImGuiExt::PerspectiveYRotation(unturned.list(), ImVec2(1, 1), 0.0f, 100.0f);
    ImGuiExt::PerspectiveXRotation(unturned.list(), ImVec2(1, 1), 0.0f, 100.0f);
    expectAt(unturned[0], {3, 4}, "angle 0");
    expectAt(unturned[1], {-2, 9}, "angle 0");

    // f = p / (p + s dx): with p 10, a = 30 degrees and dx 10, f = 2 / 3.
    const float a = std::numbers::pi_v<float> / 6.0f;
    Vertices y({{10, 20}});
    ImGuiExt::PerspectiveYRotation(y.list(), ImVec2(0, 5), a, 10.0f);
    const float f = 10.0f / (10.0f + 5.0f);
    expectAt(y[0], {f * std::cos(a) * 10.0f, 5.0f + f * 15.0f}, "about the vertical axis");

    Vertices x({{20, 10}});
    ImGuiExt::PerspectiveXRotation(x.list(), ImVec2(5, 0), a, 10.0f);
    expectAt(x[0], {5.0f + f * 15.0f, f * std::cos(a) * 10.0f}, "about the horizontal axis");

    // Perspective 0 reads 0.001.
    Vertices tiny({{1, 0}});
    ImGuiExt::PerspectiveXRotation(tiny.list(), ImVec2(0, -1), a, 0.0f);
    const float g = 0.001f / (0.001f + 0.5f * 1.0f);
    expectAt(tiny[0], {g * 1.0f, -1.0f + g * std::cos(a)}, "perspective raised to 0.001");

    // On the vanishing line the vertex stays.
    Vertices vanishing({{-2, 3}});
    ImGuiExt::PerspectiveYRotation(vanishing.list(), ImVec2(0, 0), std::numbers::pi_v<float> / 2,
                                   2.0f);
    expectAt(vanishing[0], {-2, 3}, "p + s dx = 0");
}

TEST(DrawListTransforms, NullListsAreIgnored) {
    ImGuiExt::Translate(nullptr, ImVec2(1, 1));
    ImGuiExt::Rotate(nullptr, ImVec2(0, 0), 1.0f);
    ImGuiExt::Scale(nullptr, ImVec2(0, 0), ImVec2(2, 2));
    ImGuiExt::PerspectiveXRotation(nullptr, ImVec2(0, 0), 1.0f, 1.0f);
    ImGuiExt::PerspectiveYRotation(nullptr, ImVec2(0, 0), 1.0f, 1.0f);
}

TEST(ImGuiExtStandIns, DrawNothingAndAnswerEmpty) {
    ImGuiExt::TextEditor();
    ImGuiExt::ConsoleClear();
    EXPECT_EQ(ImGuiExt::TextEditorGetText(), "");
    EXPECT_FALSE(ImGuiExt::Console(0));
    EXPECT_FALSE(ImGuiExt::Console(7));
}

TEST(ImGuiExtWithoutContext, DrawListsAndWidgetsRefuse) {
    ASSERT_EQ(ImGui::GetCurrentContext(), nullptr);
    EXPECT_THROW(ImGuiExt::CreateDrawList(), std::logic_error);
    std::string text;
    EXPECT_THROW(ImGuiExt::InputTextWithHint(nullptr, "##t", "", &text), std::logic_error);
    EXPECT_THROW(ImGuiExt::ColorPicker3(nullptr, "##c", TmColor(), 0), std::logic_error);
}

/// A headless Dear ImGui frame with one window begun.
class IntoAGivenList : public ::testing::Test {
protected:
    void SetUp() override {
        context_ = ImGui::CreateContext();
        prepareHeadlessIo(800, 600);
        ImGuiIO& io = ImGui::GetIO();
        io.Fonts->SetTexID(ImTextureID(std::intptr_t(42)));
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(600, 500));
        ImGui::Begin("Panel");
        own_ = ImGui::GetWindowDrawList();
        ownVertices_ = own_->VtxBuffer.Size;
    }
    void TearDown() override {
        ImGui::End();
        ImGui::EndFrame();
        ImGui::DestroyContext(context_);
    }

    ImGuiContext* context_ = nullptr;
    ImDrawList* own_ = nullptr;
    int ownVertices_ = 0;
};

TEST_F(IntoAGivenList, ANewListIsClippedToTheScreenWithTheFontTexture) {
    ImDrawList* list = ImGuiExt::CreateDrawList();
    EXPECT_EQ(list->_Data, ImGui::GetDrawListSharedData());
    ASSERT_EQ(list->_ClipRectStack.Size, 1);
    const ImVec4 clip = list->_ClipRectStack.back();
    EXPECT_EQ(clip.z, 800.0f);
    EXPECT_EQ(clip.w, 600.0f);
    ASSERT_EQ(list->_TextureIdStack.Size, 1);
    EXPECT_EQ(list->_TextureIdStack.back(), ImGui::GetIO().Fonts->TexID);
    IM_DELETE(list);
}

TEST_F(IntoAGivenList, TheTextInputDrawsIntoTheListAndTheWindowGetsItsOwnBack) {
    ImDrawList* list = ImGuiExt::CreateDrawList();
    std::string text = "typed";
    EXPECT_FALSE(ImGuiExt::InputTextWithHint(list, "##name", "a hint", &text));
    EXPECT_GT(list->VtxBuffer.Size, 0);
    EXPECT_EQ(ImGui::GetWindowDrawList(), own_);
    EXPECT_EQ(own_->VtxBuffer.Size, ownVertices_);
    IM_DELETE(list);
}

TEST_F(IntoAGivenList, TheColourPickerKeepsTheAlphaAndReportsNoChangeUntouched) {
    ImDrawList* list = ImGuiExt::CreateDrawList();
    const auto [changed, color] =
        ImGuiExt::ColorPicker3(list, "##colour", TmColor(0.25f, 0.5f, 0.75f, 0.3f), 0);
    EXPECT_FALSE(changed);
    EXPECT_EQ(color, TmColor(0.25f, 0.5f, 0.75f, 0.3f));
    EXPECT_GT(list->VtxBuffer.Size, 0);
    EXPECT_EQ(ImGui::GetWindowDrawList(), own_);
    IM_DELETE(list);
}

}  // namespace
