#include <gtest/gtest.h>

#include "core/components/solver_component.h"
#include "core/components/time_component.h"
#include "interface/2d_solver_draw/overlay_drawing.h"
#include "interface/2d_solver_draw/overlay_fixture.h"
#include "interface/2d_solver_draw/overlays.h"
#include "render/util2d/px.h"

namespace {

namespace Renderer2D = Tumbra::Renderer2D;
using State = TmSampleState;

using FrameStrip = OverlayFixture;

constexpr TmColor rgba(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// One mark per sample across the display, simulation states along the
// bottom row, active animation samples in the row above.
TEST_F(FrameStrip, EachRecordedFrameShowsInTheColourOfItsState) {
    Tumbra::TmSimulationBufferComponent simulation;
    for (const State state :
         {State::kInitialised, State::kActive, State::kInactive, State::kCopied})
        simulation.samples.emplace_back().state = state;
    Tumbra::TmAnimationBufferComponent animation;
    for (const State state : {State::kActive, State::kInactive, State::kActive, State::kCopied})
        animation.samples.emplace_back().state = state;
    clear(0, 0, 255);
    const ImDrawList* list = inWindow([&] { Renderer2D::Buffer(solver, animation, simulation); });
    const Pixels picture = readBack();
    savePng("frame_strip", picture);

    struct Mark {
        TmColor color;
        float x;
        std::array<int, 3> pixel;
    };
    // 480 pixels over four samples: marks 120 apart, 121 wide.
    const Mark marks[] = {{rgba(188, 122, 52, 255), 180, {188, 122, 52}},
                          {rgba(10, 10, 10, 255), 300, {10, 10, 10}},
                          {rgba(5, 100, 0, 255), 420, {5, 100, 0}}};
    for (const Mark& mark : marks) {
        const Blob blob = vertices(list, Renderer2D::packed(mark.color));
        EXPECT_NEAR(blob.centre().x, mark.x + 0.5f, 1.0f) << mark.x;
        EXPECT_NEAR(blob.width(), 121.0f, 2.0f) << mark.x;
        EXPECT_NEAR(blob.min.y, kHeight - 1 - Tumbra::Util2D::px(2) + 0.5f, 0.6f);
        EXPECT_TRUE(near(at(picture, int(mark.x), kHeight - 2), mark.pixel)) << mark.x;
    }
    EXPECT_TRUE(near(at(picture, 60, kHeight - 2), {0, 0, 255})) << "initialised: transparent";
    const Blob active = vertices(list, Renderer2D::packed(rgba(255, 246, 78, 255)));
    EXPECT_NEAR(active.min.x, 0.0f, 1.0f);
    EXPECT_NEAR(active.max.x, 361.0f, 1.0f);
    for (const int x : {60, 300})
        EXPECT_TRUE(near(at(picture, x, kHeight - 5), {255, 246, 78})) << x;
    EXPECT_TRUE(near(at(picture, 180, kHeight - 5), {0, 0, 255})) << "inactive: no mark";
}

class Hud : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Tumbra::Host::setInterface(&clipboard);
    }
    void TearDown() override {
        Tumbra::Host::setInterface(&host);
        OverlayFixture::TearDown();
    }

    /// The hud drawn inside the probe window, its text logged.
    const ImDrawList* drawHud() {
        return inWindow([&] {
            ImGui::LogToClipboard();
            Renderer2D::Hud(solver);
            ImGui::LogFinish();
        });
    }

    TmSolverComponent& settings() { return TmRegistry.get<TmSolverComponent>(solver); }
    TmTimeComponent& time() { return TmRegistry.get<TmTimeComponent>(solver); }

    ClipboardHost clipboard;
};

TEST_F(Hud, WithoutCacheOrSkippedFrameNothingIsDrawn) {
    settings().cacheMethod = TmCacheMethod::kOff;
    EXPECT_EQ(drawHud()->VtxBuffer.Size, 0);
    EXPECT_EQ(window("hud1"), nullptr);
    settings().frameSkipped = true;
    settings().timeMethod = TmTimeMethod::kRealistic;
    EXPECT_EQ(drawHud()->VtxBuffer.Size, 0) << "realistic time skips frames by design";
}

TEST_F(Hud, ASkippedFrameIsNamedAtTheBottomLeft) {
    settings().cacheMethod = TmCacheMethod::kOff;
    settings().frameSkipped = true;
    const ImDrawList* list = drawHud();
    EXPECT_EQ(clipboard.text, "skipped\n");
    const Blob text = vertices(list, ImGui::GetColorU32(ImGuiCol_Text));
    ASSERT_GT(text.count, 0);
    EXPECT_NEAR(text.min.x, 0.15f * kWidth, 2.0f);
    EXPECT_GE(text.min.y, kHeight - Tumbra::Util2D::px(22));
    EXPECT_LT(text.min.y, kHeight - Tumbra::Util2D::px(22) + 6);
}

struct CacheCase {
    int endFrame;
    int simulationFrame;
    int currentFrame;
    float cached;  ///< the bar's fraction
    float head;    ///< the play head's fraction
};

// The bar in its own window above the bottom edge, the play head a white
// line across it.
TEST_F(Hud, TheCacheBarShowsTheSimulatedPartWithThePlayHead) {
    settings().cacheMethod = TmCacheMethod::kStatic;
    TmGlobals->get<TmApplicationStateComponent>().startFrame = 0;
    const CacheCase cases[] = {
        {11, 5, 3, 0.5f, 0.3f}, {2, 1, 3, 1.0f, 1.0f}, {1, 0, 0, 0.0f, 0.0f}};
    for (const CacheCase& c : cases) {
        TmGlobals->get<TmApplicationStateComponent>().endFrame = c.endFrame;
        time().simulationFrame = c.simulationFrame;
        time().currentFrame = c.currentFrame;
        (void)drawHud();
        EXPECT_EQ(clipboard.text, "cache\n");
        const ImGuiWindow* hud = window("hud1");
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(hud->Pos.x, kWidth / 2 - 100);
        EXPECT_EQ(hud->Pos.y, kHeight - 75 - 30);
        EXPECT_EQ(hud->Size.x, 220.0f);
        EXPECT_EQ(hud->Size.y, 75.0f);
        const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar |
                                       ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoSavedSettings;
        EXPECT_EQ(hud->Flags & flags, flags);
        const Blob bar = vertices(hud->DrawList, ImGui::GetColorU32(ImGuiCol_FrameBg));
        const Blob filled = vertices(hud->DrawList, ImGui::GetColorU32(ImGuiCol_PlotHistogram));
        ASSERT_GT(bar.count, 0);
        EXPECT_NEAR(bar.width(), 202.0f, 1.2f) << "rounded: less the fringe";
        if (c.cached > 0) {
            EXPECT_NEAR(filled.width() / bar.width(), c.cached, 0.02f) << c.endFrame;
        }
        float headX = -1;
        for (const ImDrawVert& v : hud->DrawList->VtxBuffer)
            if (v.col == IM_COL32_WHITE && v.pos.y > bar.min.y - 3) headX = v.pos.x;
        EXPECT_NEAR(headX - bar.min.x, 198.0f * c.head + 0.5f, 3.0f) << c.endFrame;
    }
}

}  // namespace
