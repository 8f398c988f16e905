#include <gtest/gtest.h>

#include <imgui.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/logging/output_streams.h"
#include "interface/2d_effects/pending_draw_lists.h"
#include "interface/2d_gui/imgui_ext.h"
#include "interface/renderer2d/gl_objects.h"
#include "interface/renderer2d/interface_fixture.h"
#include "render/opengl/effect_resources.h"

// Off-screen draw lists with effects, composited over framebuffer 0 at the
// end of a 2D frame on the headless context, checked by their pixels.

namespace {

namespace Renderer2D = Tumbra::Renderer2D;
using Pixel = std::array<int, 3>;

class EffectDrawLists : public InterfaceFixture {
protected:
    // The square every list draws, in interface pixels (y down).
    static constexpr float kLeft = 100.0f;
    static constexpr float kTop = 100.0f;
    static constexpr float kSide = 40.0f;
    static constexpr int kCentreX = 120;
    static constexpr int kCentreY = 120;

    void SetUp() override {
        InterfaceFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        TmGlobals->get<TmRenderStateComponent>().api = TmRenderStateComponent::DrawAPI::kOpenGL4;
        ASSERT_EQ(Renderer2D::init(nullptr), TmStatus::kSuccess);
    }

    /// A new list holding the square in that colour (ImU32).
    static ImDrawList* square(ImU32 color) {
        ImDrawList* list = ImGuiExt::CreateDrawList();
        list->AddRectFilled(ImVec2(kLeft, kTop), ImVec2(kLeft + kSide, kTop + kSide), color);
        return list;
    }

    /// Framebuffer 0 cleared to the background, then one 2D frame that
    /// submits the square with the effects; the picture it leaves.
    Pixels picture(const std::string& name, const Pixel& background, ImU32 color,
                   std::vector<ImGuiExt::effect> effects) {
        clear(background[0], background[1], background[2]);
        frame([&] { ImGuiExt::SubmitDrawList(square(color), std::move(effects)); });
        Pixels rgb = readBack();
        savePng("effects_" + name, rgb);
        return rgb;
    }
};

constexpr ImU32 kRed = IM_COL32(255, 0, 0, 255);

void expectNear(const Pixel& pixel, const Pixel& expected, int tolerance, const std::string& what) {
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(std::abs(pixel[i] - expected[i]), tolerance)
            << what << ": " << pixel[0] << " " << pixel[1] << " " << pixel[2];
}

TEST_F(EffectDrawLists, AListWithoutEffectsIsDrawnOnceOverTheFrame) {
    const Pixels rgb = picture("none", {0, 0, 255}, kRed, {});
    expectNear(at(rgb, kCentreX, kCentreY), {255, 0, 0}, 1, "inside");
    expectNear(at(rgb, 142, kCentreY), {0, 0, 255}, 0, "just outside");
    EXPECT_EQ(Renderer2D::pendingDrawListCount(), 0);
}

// The glow replaces the square by its blurred image, added to the frame:
// light falls outside the edge and fades with the distance.
TEST_F(EffectDrawLists, AGlowSpreadsAdditiveLightPastTheEdge) {
    const Pixels rgb = picture("glow", {0, 0, 60}, kRed, {TmGlowParams{}});
    expectNear(at(rgb, kCentreX, kCentreY), {255, 0, 60}, 2, "centre");
    const int near = at(rgb, 143, kCentreY)[0];
    const int far = at(rgb, 149, kCentreY)[0];
    EXPECT_GT(near, 40) << "3 pixels out";
    EXPECT_GT(far, 2) << "9 pixels out";
    EXPECT_LT(far, near);
    EXPECT_EQ(at(rgb, 175, kCentreY)[0], 0) << "past the radius";
    // Additive: the background's blue stays where the glow lies.
    EXPECT_EQ(at(rgb, 143, kCentreY)[2], 60);
}

TEST_F(EffectDrawLists, TwoGlowsMultiplyTheirIntensities) {
    TmGlowParams half;
    half.intensity = 0.5f;
    const Pixels rgb = picture("two_glows", {0, 0, 0}, kRed, {half, half});
    expectNear(at(rgb, kCentreX, kCentreY), {64, 0, 0}, 2, "a quarter");
}

TEST_F(EffectDrawLists, AGlowOfNegativeIntensityCompositesNothing) {
    TmGlowParams negative;
    negative.intensity = -2.0f;
    const Pixels rgb = picture("negative_glow", {90, 90, 90}, kRed, {negative});
    for (int x : {kCentreX, 143, 152}) expectNear(at(rgb, x, kCentreY), {90, 90, 90}, 0, "x");
}

// Over white, a half-opaque red square gives pink: its alpha was halved too
// (with alpha kept, the result would be dark red).
TEST_F(EffectDrawLists, OpacityHalvesColourAndAlpha) {
    const std::vector<ImGuiExt::effect> half{TmOpacityParams{0.5f}};
    expectNear(at(picture("opacity_black", {0, 0, 0}, kRed, half), kCentreX, kCentreY), {128, 0, 0},
               1, "over black");
    expectNear(at(picture("opacity_white", {255, 255, 255}, kRed, half), kCentreX, kCentreY),
               {255, 128, 128}, 1, "over white");
}

// An opaque blue shadow 20 pixels to the right: beside the square where the
// square does not cover it, under the square hidden, and nothing beyond.
TEST_F(EffectDrawLists, ADropShadowLiesAtItsOffsetUnderTheImage) {
    TmDropShadowParams shadow;
    shadow.color = IM_COL32(0, 0, 255, 255);
    shadow.offset = ImVec2(20.0f, 0.0f);
    shadow.radius = 1.0f;
    const Pixels rgb = picture("drop_shadow", {0, 0, 0}, kRed, {shadow});
    expectNear(at(rgb, kCentreX, kCentreY), {255, 0, 0}, 1, "the square over its shadow");
    expectNear(at(rgb, 150, kCentreY), {0, 0, 255}, 1, "shadow beside the square");
    expectNear(at(rgb, 165, kCentreY), {0, 0, 0}, 0, "past the shadow");
    expectNear(at(rgb, 105, kCentreY), {255, 0, 0}, 1, "left edge, no shadow");
    expectNear(at(rgb, 95, kCentreY), {0, 0, 0}, 0, "left of the square");
}

TEST_F(EffectDrawLists, TheDefaultShadowDarkensAFaintRimAroundTheSquare) {
    const Pixels rgb = picture("default_shadow", {255, 255, 255}, kRed, {TmDropShadowParams{}});
    const Pixel rim = at(rgb, 141, kCentreY);
    EXPECT_LT(rim[1], 255) << "darkened";
    EXPECT_GT(rim[1], 200) << "faintly: alpha 51 of 255";
    expectNear(at(rgb, 150, kCentreY), {255, 255, 255}, 0, "beyond the radius");
}

// Half-transparent red twice over black: 128, then 128 + 128 / 2. The list
// is destroyed once: the allocations come back to where they were.
TEST_F(EffectDrawLists, AListSubmittedTwiceIsDrawnTwiceAndDestroyedOnce) {
    frame([] {});
    const int allocations = ImGui::GetIO().MetricsActiveAllocations;
    clear(0, 0, 0);
    frame([] {
        ImDrawList* list = square(IM_COL32(255, 0, 0, 128));
        ImGuiExt::SubmitDrawList(list, {});
        ImGuiExt::SubmitDrawList(list, {});
    });
    const Pixels rgb = readBack();
    expectNear(at(rgb, kCentreX, kCentreY), {192, 0, 0}, 2, "twice");
    EXPECT_EQ(Renderer2D::pendingDrawListCount(), 0);
    EXPECT_EQ(ImGui::GetIO().MetricsActiveAllocations, allocations);
}

TEST_F(EffectDrawLists, ANullListIsIgnoredAndAnEmptyOneSkipped) {
    frame([] {
        ImGuiExt::SubmitDrawList(nullptr, {TmGlowParams{}});
        EXPECT_EQ(Renderer2D::pendingDrawListCount(), 0);
        ImGuiExt::SubmitDrawList(ImGuiExt::CreateDrawList(), {});
        EXPECT_EQ(Renderer2D::pendingDrawListCount(), 1);
    });
    EXPECT_EQ(Renderer2D::pendingDrawListCount(), 0);
}

// Another back end or an empty display: the lists are dropped, nothing is
// made or drawn.
TEST_F(EffectDrawLists, WithoutOpenGLOrWithoutPixelsListsAreDropped) {
    frame([] {});
    const int objects = liveGLObjects();
    auto& state = TmGlobals->get<TmRenderStateComponent>();
    for (const bool minimised : {false, true}) {
        state.api = minimised ? TmRenderStateComponent::DrawAPI::kOpenGL4
                              : TmRenderStateComponent::DrawAPI::kVulkan;
        state.windowWidth = minimised ? 0 : kWidth;
        clear(0, 0, 0);
        frame([] { ImGuiExt::SubmitDrawList(square(kRed), {}); });
        EXPECT_EQ(Renderer2D::pendingDrawListCount(), 0);
        EXPECT_EQ(at(readBack(), kCentreX, kCentreY)[0], 0) << minimised;
        EXPECT_EQ(liveGLObjects(), objects) << minimised;
    }
}

// A host drawing into a framebuffer of its own: the lists reach framebuffer
// 0, and the host's binding and state are back afterwards.
TEST_F(EffectDrawLists, TheCompositeTargetsFramebufferZeroAndTheStateIsRestored) {
    using namespace Tumbra::Renderer3D::OpenGL::Functions;
    frame([] {});
    clear(0, 0, 0);
    GLuint host = 0;
    GLuint texture = 0;
    glGenFramebuffers(1, &host);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 8, 8);
    glBindFramebuffer(GL_FRAMEBUFFER, host);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glViewport(1, 2, 3, 4);
    glEnable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ONE, GL_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE3);

    ImGuiExt::SubmitDrawList(square(kRed), {TmGaussianBlurParams{}});
    ImGuiExt::RenderPendingDrawLists();

    GLint value = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &value);
    EXPECT_EQ(GLuint(value), host);
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    EXPECT_EQ(viewport, (std::array<GLint, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    glGetIntegerv(GL_BLEND_SRC_RGB, &value);
    EXPECT_EQ(value, GL_DST_COLOR);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &value);
    EXPECT_EQ(value, GL_SRC_ALPHA);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &value);
    EXPECT_EQ(value, GL_TEXTURE3);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    EXPECT_GT(at(readBack(), kCentreX, kCentreY)[0], 200) << "drawn into framebuffer 0";
    glDeleteFramebuffers(1, &host);
    glDeleteTextures(1, &texture);
}

// Radii round half away from zero into 1..64: 200 blurs as 64, 0.4 as 1.
TEST_F(EffectDrawLists, BlurRadiiAreClampedToOneToSixtyFour) {
    const auto blurred = [&](float radius) {
        TmGaussianBlurParams blur;
        blur.radius = radius;
        return picture("blur_" + std::to_string(int(radius)), {0, 0, 0}, kRed, {blur});
    };
    EXPECT_EQ(blurred(200.0f), blurred(64.0f));
    EXPECT_EQ(blurred(0.4f), blurred(1.0f));
    EXPECT_NE(blurred(1.0f), blurred(2.0f));
}

TEST_F(EffectDrawLists, ColoriseTurnsTheHueAndKeepsTheAlpha) {
    TmColoriseParams third;
    third.hue = 120.0f;
    const Pixels rgb = picture("colorise", {0, 0, 0}, IM_COL32(255, 0, 0, 128), {third});
    expectNear(at(rgb, kCentreX, kCentreY), {0, 128, 0}, 2, "red turned green, half covering");
}

TEST_F(EffectDrawLists, DestroyingReleasesEveryEffectObject) {
    frame([] {});
    const int objects = liveGLObjects();
    frame([] { ImGuiExt::SubmitDrawList(square(kRed), {TmGlowParams{}}); });
    EXPECT_GT(liveGLObjects(), objects);
    ImGuiExt::SubmitDrawList(square(kRed), {});
    ImGuiExt::destroy();
    EXPECT_EQ(Renderer2D::pendingDrawListCount(), 0);
    EXPECT_EQ(liveGLObjects(), objects);
}

// A program that does not load: its message, nothing drawn, nothing left,
// the lists consumed; the next frame with a list tries again.
TEST_F(EffectDrawLists, AProgramThatFailsToLoadDrawsNothingAndIsTriedAgain) {
    using Tumbra::Renderer3D::OpenGL::EffectResources;
    frame([] {});
    const int objects = liveGLObjects();
    auto& resources = TmGlobals->emplace<EffectResources>();
    resources.colorise.sources.back() = "no_such_colorise.frag";
    std::ostringstream warnings;
    std::ostream* errors = Tumbra::_TmWarning();
    Tumbra::setLoggingErrorStream(&warnings);
    clear(0, 0, 0);
    frame([] { ImGuiExt::SubmitDrawList(square(kRed), {}); });
    Tumbra::setLoggingErrorStream(errors);
    EXPECT_EQ(warnings.str(), "Failed to load ImGui effects colorise shader.\n");
    EXPECT_EQ(at(readBack(), kCentreX, kCentreY)[0], 0);
    EXPECT_EQ(Renderer2D::pendingDrawListCount(), 0);
    EXPECT_EQ(liveGLObjects(), objects);
    EXPECT_FALSE(resources.initialised);

    resources.colorise.sources.back() = "gl_imgui_colorise.frag";
    frame([] { ImGuiExt::SubmitDrawList(square(kRed), {}); });
    EXPECT_TRUE(resources.initialised);
    EXPECT_EQ(at(readBack(), kCentreX, kCentreY)[0], 255);
}

TEST(EffectRecords, DefaultsAndTagOrder) {
    const TmGlowParams glow;
    EXPECT_EQ(glow.radius, 10.0f);
    EXPECT_EQ(glow.intensity, 1.0f);
    EXPECT_EQ(glow.spread, 0.0f);
    EXPECT_EQ(glow.samples, 9);
    const TmGaussianBlurParams blur;
    EXPECT_EQ(blur.radius, 10.0f);
    EXPECT_EQ(blur.samples, 10);
    const TmColoriseParams colorise;
    EXPECT_EQ(colorise.hue, 0.0f);
    EXPECT_EQ(colorise.lightness, 1.0f);
    EXPECT_EQ(colorise.saturation, 1.0f);
    const TmDropShadowParams shadow;
    EXPECT_EQ(shadow.color, IM_COL32(34, 34, 34, 51));
    EXPECT_EQ(shadow.offset.x, 0.0f);
    EXPECT_EQ(shadow.offset.y, 0.0f);
    EXPECT_EQ(shadow.radius, 3.0f);
    EXPECT_EQ(shadow.samples, 16);
    EXPECT_EQ(shadow.spread, 0.0f);
    EXPECT_EQ(TmOpacityParams{}.opacity, 1.0f);
    EXPECT_EQ(ImGuiExt::effect(TmGlowParams{}).index(), 0u);
    EXPECT_EQ(ImGuiExt::effect(TmGaussianBlurParams{}).index(), 1u);
    EXPECT_EQ(ImGuiExt::effect(TmColoriseParams{}).index(), 2u);
    EXPECT_EQ(ImGuiExt::effect(TmDropShadowParams{}).index(), 3u);
    EXPECT_EQ(ImGuiExt::effect(TmOpacityParams{}).index(), 4u);
}

}  // namespace
