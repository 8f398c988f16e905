#pragma once

#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <stb_image_write.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "archetypes/camera/viewport.h"
#include "core/components/camera_component.h"
#include "core/components/viewport_component.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/host/host_interface.h"
#include "gl_context/headless_context.h"
#include "interface/renderer2d/gl_objects.h"
#include "interface/renderer2d/renderer2d.h"
#include "interface/renderer2d/session.h"
#include "render/opengl/gl_functions.h"
#include "render/test_gl_functions.h"
#include "scene/states/states_fixture.h"

/// A host whose clipboard holds one text.
class ClipboardHost : public Tumbra::Host::Interface {
public:
    std::string getClipboardText() const override { return text; }
    void setClipboardText(const std::string& given) override { text = given; }
    std::string text;
};

/// The library's scene on a real headless OpenGL 4.5 context (EGL
/// surfaceless on Mesa's llvmpipe, a kWidth x kHeight pbuffer as framebuffer
/// 0) with the Dear ImGui context that start-up makes, and the render state's
/// window and viewport of the pbuffer's size. The 2D renderer is not started.
/// Skips, saying why, only when EGL has no device.
class InterfaceFixture : public StatesFixture {
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 300;

    using Pixels = std::vector<unsigned char>;

    void SetUp() override {
        StatesFixture::SetUp();
        makeContext();
        if (IsSkipped() || HasFatalFailure()) return;
        ImGui::CreateContext();
        auto& state = TmGlobals->get<TmRenderStateComponent>();
        state.windowWidth = state.viewportWidth = kWidth;
        state.windowHeight = state.viewportHeight = kHeight;
    }

    void TearDown() override {
        (void)Tumbra::Renderer2D::destroy();
        if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
        context.reset();
        StatesFixture::TearDown();
    }

    /// A new context, current, with the test-side GL functions looked up.
    void makeContext() {
        HeadlessGL::Creation creation = HeadlessGL::Context::create({kWidth, kHeight, 24, 8});
        if (creation.noDevice) GTEST_SKIP() << "No EGL device: " << creation.error;
        ASSERT_TRUE(creation.context) << creation.error;
        context = std::move(creation.context);
        ASSERT_TRUE(TestGL::load());
    }

    /// One 2D frame on its own, with `draw` run inside it.
    template <typename Draw>
    static void frame(Draw draw) {
        ASSERT_EQ(Tumbra::Renderer2D::beginDrawable(), TmStatus::kSuccess);
        draw();
        ASSERT_EQ(Tumbra::Renderer2D::endDrawable(), TmStatus::kSuccess);
    }

    /// Framebuffer 0 cleared to an opaque colour (0 to 255 each).
    static void clear(int red, int green, int blue) {
        using namespace Tumbra::Renderer3D::OpenGL::Functions;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    /// Framebuffer 0 as RGB rows from the top.
    static Pixels readBack() {
        using namespace Tumbra::Renderer3D::OpenGL::Functions;
        Pixels rgb(std::size_t(kWidth) * kHeight * 3);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        Pixels flipped(rgb.size());
        const std::size_t row = std::size_t(kWidth) * 3;
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(rgb.begin() + std::ptrdiff_t(y * row), row,
                        flipped.begin() + std::ptrdiff_t((kHeight - 1 - y) * row));
        return flipped;
    }

    /// The pixel (x right, y down from the top) of a read-back image.
    static std::array<int, 3> at(const Pixels& rgb, int x, int y) {
        const std::size_t i = (std::size_t(y) * kWidth + std::size_t(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }

    /// Writes a read-back image under the build folder as
    /// interface/<name>.png, for a look at it.
    static void savePng(const std::string& name, const Pixels& rgb) {
        const std::filesystem::path folder =
            std::filesystem::path(TUMBRA_TEST_BINARY_DIR) / "interface";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (name + ".png")).string();
        EXPECT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 3, rgb.data(), kWidth * 3), 0)
            << path;
    }

    /// A viewport through a camera, `width` x `height` pixels.
    static void aimViewport(Tumbra::ecs::entity viewport, Tumbra::ecs::entity camera, int width,
                            int height) {
        auto& view = TmRegistry.get<TmViewportComponent>(viewport);
        view.camera = camera;
        view.width = width;
        view.height = height;
        view.projectionMatrix = Tumbra::TmViewport::projection(
            TmRegistry.get<TmCameraComponent>(camera), view.width, view.height);
    }

    /// The interface window of that name in the current Dear ImGui context.
    static ImGuiWindow* window(const char* name) { return ImGui::FindWindowByName(name); }

    std::unique_ptr<HeadlessGL::Context> context;
};
