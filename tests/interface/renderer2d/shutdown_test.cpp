#include <gtest/gtest.h>

#include <imgui.h>

#include "core/api/lifecycle.h"
#include "core/api/render.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "gl_context/headless_context.h"
#include "interface/renderer2d/gl_objects.h"

namespace {

// A host that stops the library without stopping the renderers first: the
// library's shut-down stops them, in the context current then, and no GL
// object is left in it.
TEST(Shutdown, TmDestroyStopsTheRenderersTheHostLeftRunning) {
    HeadlessGL::Creation creation = HeadlessGL::Context::create({320, 240, 24, 8});
    if (creation.noDevice) GTEST_SKIP() << "No EGL device: " << creation.error;
    ASSERT_TRUE(creation.context) << creation.error;
    ASSERT_TRUE(TestGL::load());
    ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
    auto& state = TmGlobals->get<TmRenderStateComponent>();
    state.api = TmRenderStateComponent::DrawAPI::kOpenGL4;
    state.windowWidth = 320;
    state.windowHeight = 240;
    ASSERT_EQ(TmRenderInit(nullptr), TmStatus::kSuccess);
    ASSERT_EQ(TmRenderBegin(false), TmStatus::kSuccess);
    (void)TmRender(false);
    ASSERT_EQ(TmRenderEnd(false), TmStatus::kSuccess);
    ASSERT_GT(liveGLObjects(), 0);

    EXPECT_EQ(TmDestroy(), TmStatus::kSuccess);
    EXPECT_EQ(liveGLObjects(), 0);
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

}  // namespace
