#include <gtest/gtest.h>

#include <imgui.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "core/context/manipulator_state.h"
#include "core/host/host_interface.h"
#include "interface/imgui_impl_tumbra/imgui_impl_tumbra.h"
#include "interface/renderer2d/interface_fixture.h"

namespace {

namespace Renderer2D = Tumbra::Renderer2D;

/// The 2D renderer started with the platform back end in place.
class PlatformBackend : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(Renderer2D::init(nullptr), TmStatus::kSuccess);
    }
};

TEST_F(PlatformBackend, NamesItselfAndSetsTheInterfacesInput) {
    const ImGuiIO& io = ImGui::GetIO();
    EXPECT_STREQ(io.BackendPlatformName, "imgui_impl_tumbra");
    EXPECT_NE(io.BackendPlatformUserData, nullptr);
    EXPECT_STREQ(io.BackendRendererName, "imgui_impl_opengl3");
    EXPECT_EQ(io.IniFilename, nullptr);
    EXPECT_FLOAT_EQ(io.MouseDoubleClickTime, 0.2f);
    EXPECT_EQ(io.ConfigFlags &
                  (ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad),
              0);
    EXPECT_FALSE(io.WantCaptureMouse);
    EXPECT_FALSE(io.WantCaptureKeyboard);
    EXPECT_EQ(io.GetClipboardTextFn, &ImGui_ImplTumbra_GetClipboardText);
    EXPECT_EQ(io.SetClipboardTextFn, &ImGui_ImplTumbra_SetClipboardText);
    EXPECT_EQ(io.ClipboardUserData, nullptr);
}

TEST_F(PlatformBackend, TheDisplayIsTheRenderStatesWindow) {
    auto& state = TmGlobals->get<TmRenderStateComponent>();
    const struct {
        int width, height;
        ImVec2 display;
    } cases[] = {{1280, 720, {1280, 720}}, {0, 0, {0, 0}}, {-5, 300, {0, 300}}};
    for (const auto& c : cases) {
        state.windowWidth = c.width;
        state.windowHeight = c.height;
        frame([] {});
        EXPECT_EQ(ImGui::GetIO().DisplaySize.x, c.display.x) << c.width;
        EXPECT_EQ(ImGui::GetIO().DisplaySize.y, c.display.y) << c.height;
    }
}

TEST_F(PlatformBackend, TheTimeStepIsTheTimeBetweenFrames) {
    frame([] {});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    frame([] {});
    EXPECT_GE(ImGui::GetIO().DeltaTime, 0.02f);
    EXPECT_LT(ImGui::GetIO().DeltaTime, 1.0f);
    frame([] {});
    EXPECT_GT(ImGui::GetIO().DeltaTime, 0.0f) << "frames back to back";
}

// The manipulator hears, one frame late, whether the interface wants the
// mouse: not while it is over the render test's window.
TEST_F(PlatformBackend, TheManipulatorMayUseTheMouseTheInterfaceDoesNotWant) {
    const bool& mayUse = TmGlobals->get<TmManipulator>().wantCaptureMouse;
    const auto frameAt = [&](ImVec2 mouse) {
        ImGui::GetIO().MousePos = mouse;
        frame([] { (void)Renderer2D::renderTest(); });
    };
    for (int i = 0; i < 3; ++i) frameAt({200, 200});
    EXPECT_FALSE(mayUse) << "over the window";
    for (int i = 0; i < 3; ++i) frameAt({450, 290});
    EXPECT_TRUE(mayUse) << "beside it";
}

TEST_F(PlatformBackend, TheClipboardIsTheHosts) {
    ClipboardHost clipboard;
    Tumbra::Host::setInterface(&clipboard);
    ImGui::SetClipboardText("copied");
    EXPECT_EQ(clipboard.text, "copied");
    clipboard.text = "pasted";
    const char* first = ImGui::GetClipboardText();
    EXPECT_STREQ(first, "pasted");
    const std::string kept = first;
    EXPECT_STREQ(ImGui::GetClipboardText(), "pasted") << "read twice";
    ImGui_ImplTumbra_SetClipboardText(nullptr, nullptr);
    EXPECT_EQ(clipboard.text, "");
    EXPECT_EQ(kept, "pasted");

    Tumbra::Host::setInterface(nullptr);
    EXPECT_STREQ(ImGui::GetClipboardText(), "") << "without a host";
    ImGui::SetClipboardText("dropped");
    Tumbra::Host::setInterface(&host);
}

}  // namespace
