#pragma once

#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "archetypes/camera/viewport.h"
#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/change_flags.h"
#include "core/components/color_component.h"
#include "core/components/drawable_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/scale_component.h"
#include "core/components/viewport_component.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "gl_context/headless_context.h"
#include "render/opengl/gl_functions.h"
#include "render/scene/camera_easing.h"
#include "render/scene/drawable.h"
#include "render/test_gl_functions.h"
#include "scene/entities/defaults.h"
#include "scene/states/states_fixture.h"

/// The library's scene (a solver with the marker "hip") drawn on a real
/// headless OpenGL 4.5 context whose pbuffer is framebuffer 0, with the
/// renderer started on OpenGL 4. The default perspective viewport looks
/// down -Z from 20 units along +Z at the origin, kWidth x kHeight pixels.
/// Skips, saying why, only when EGL has no device.
class PictureFixture : public StatesFixture {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    using Matrix4d = Tumbra::Math::Matrix4d;
    using Vector3d = Tumbra::Math::Vector3d;
    using Pixels = std::vector<unsigned char>;

    void SetUp() override {
        StatesFixture::SetUp();
        startOnNewContext();
        if (IsSkipped() || HasFatalFailure()) return;
        TmGlobals->get<TmManipulator>().active = false;
        viewport = slot(TmDefault::kViewport1);
        lookFrom(20.0);
    }

    /// Makes a context (its pbuffer framebuffer 0) and starts the renderer in it.
    void startOnNewContext() {
        HeadlessGL::Creation creation = HeadlessGL::Context::create({kWidth, kHeight, 24, 8});
        if (creation.noDevice) GTEST_SKIP() << "No EGL device: " << creation.error;
        ASSERT_TRUE(creation.context) << creation.error;
        context = std::move(creation.context);
        ASSERT_TRUE(Tumbra::Renderer3D::OpenGL::loadFunctions());
        ASSERT_TRUE(TestGL::load());
        beforeRendererStarts();
        state().api = drawApi();
        ASSERT_EQ(Tumbra::Renderer3D::init(nullptr), TmStatus::kSuccess);
    }

    /// Releases the renderer and its context, then starts both anew, as a
    /// host that closes its window and opens another does.
    void restartOnNewContext() {
        (void)Tumbra::Renderer3D::destroy();
        context.reset();
        startOnNewContext();
    }

    void TearDown() override {
        if (context) (void)Tumbra::Renderer3D::destroy();
        context.reset();
        StatesFixture::TearDown();
    }

    template <typename T>
    static T& get(Tumbra::ecs::entity e) {
        return TmRegistry.get<T>(e);
    }

    /// Runs with the context current, before the renderer starts (and takes
    /// the framebuffer then bound as the host's).
    virtual void beforeRendererStarts() {}

    /// The DrawAPI the renderer starts on.
    virtual TmRenderStateComponent::DrawAPI drawApi() const {
        return TmRenderStateComponent::DrawAPI::kOpenGL4;
    }

    static TmRenderStateComponent& state() { return TmGlobals->get<TmRenderStateComponent>(); }

    /// The viewport's camera at `distance` along +Z from the origin, field
    /// of view 0.8 rad, planes 1 and 100, turned by `pitch` and `yaw` (rad)
    /// about the origin; the viewport shaded at kWidth x kHeight.
    void lookFrom(double distance, double pitch = 0.0, double yaw = 0.0) {
        auto& view = TmRegistry.get<TmViewportComponent>(viewport);
        view.camera = slot(TmDefault::kPerspectiveCamera);
        auto& camera = TmRegistry.get<TmCameraComponent>(view.camera);
        camera.fov = 0.8;
        camera.near = 1.0;
        camera.far = 100.0;
        TmCameraTargetComponent target;
        target.distance = distance;
        target.pitch = pitch;
        target.yaw = yaw;
        Tumbra::Renderer5D::easeToward(target, camera);
        view.width = kWidth;
        view.height = kHeight;
        view.drawShaded = true;
        view.lightAmbientStrength = 0.6;
        view.lightDiffuseStrength = 0.5;
        view.lightDirection = {0.0f, 0.0f, -1.0f};
        view.lightColor = {1.0f, 1.0f, 1.0f, 1.0f};
        view.projectionMatrix = Tumbra::TmViewport::projection(camera, kWidth, kHeight);
    }

    /// Makes the marker a box of these extents, drawn in `color`, placed by
    /// `matrix` in the solver's only sample of each buffer.
    void boxMarker(const Vector3d& extents, const Matrix4d& matrix, const TmColor& color) {
        boxMarker(marker, extents, matrix, color);
    }

    /// The same for another marker of the solver; every placed marker stays
    /// in the sample.
    void boxMarker(Tumbra::ecs::entity which, const Vector3d& extents, const Matrix4d& matrix,
                   const TmColor& color) {
        auto& shape = get<TmGeometryDescriptionComponent>(which);
        shape.type = TmGeometryType::kBox;
        shape.extents = Tumbra::Math::Vector3f(extents);
        shape.offset = Vector3d(0.0);
        shape.rotation = {};
        get<TmScaleComponent>(which) = {};
        get<TmMeshChangedComponent>(which).render = true;
        get<TmColorComponent>(which).value = color;
        get<TmSceneRenderComponent>(solver).value = true;
        placed[which].matrix = matrix;
        fillBuffers();
    }

    /// One sample in each of the solver's buffers, the placed markers in it.
    void fillBuffers() {
        Tumbra::TmOutputSample output;
        output.transforms = placed;
        Tumbra::TmSimulationSample simulation;
        simulation.transforms = placed;
        Tumbra::TmAnimationSample animation;
        animation.transforms = placed;
        (void)Tumbra::Sampler::insert(get<Tumbra::TmOutputBufferComponent>(solver), output, 0);
        (void)Tumbra::Sampler::insert(get<Tumbra::TmSimulationBufferComponent>(solver), simulation,
                                      0);
        (void)Tumbra::Sampler::insert(get<Tumbra::TmAnimationBufferComponent>(solver), animation,
                                      0);
    }

    /// A framebuffer's first colour attachment (framebuffer 0 by default) as
    /// RGB rows from the top.
    static Pixels readBack(GLuint framebuffer = 0) {
        Pixels rgb(std::size_t(kWidth) * kHeight * 3);
        using namespace Tumbra::Renderer3D::OpenGL::Functions;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        if (framebuffer != 0) glReadBuffer(GL_COLOR_ATTACHMENT0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        Pixels flipped(rgb.size());
        const std::size_t row = std::size_t(kWidth) * 3;
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(rgb.begin() + std::ptrdiff_t(y * row), row,
                        flipped.begin() + std::ptrdiff_t((kHeight - 1 - y) * row));
        return flipped;
    }

    /// The pixel (x right, y down from the top) of an image of the fixture's size.
    static std::array<int, 3> at(const Pixels& rgb, int x, int y) {
        const std::size_t i = (std::size_t(y) * kWidth + std::size_t(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }

    /// Writes an image of the fixture's size under the build folder as
    /// scene/<name>.png and returns its path.
    static std::string savePng(const std::string& name, const Pixels& rgb) {
        const std::filesystem::path folder =
            std::filesystem::path(TUMBRA_TEST_BINARY_DIR) / "scene";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (name + ".png")).string();
        EXPECT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 3, rgb.data(), kWidth * 3), 0)
            << path;
        return path;
    }

    /// Whether a pixel differs from the background grey by more than a rounding.
    static bool drawn(const std::array<int, 3>& pixel) {
        int difference = 0;
        for (int channel : pixel) difference = std::max(difference, std::abs(channel - 26));
        return difference > 8;
    }

    /// Viewport pixels (x right, y down, continuous) of a world point.
    static Tumbra::Math::Vector2d project(const Vector3d& point) {
        const Tumbra::Math::Vector4d clip =
            state().viewProjectionMatrix * Tumbra::Math::Vector4d(point, 1.0);
        return {(clip.x / clip.w + 1.0) * 0.5 * kWidth, (1.0 - clip.y / clip.w) * 0.5 * kHeight};
    }

    std::unique_ptr<HeadlessGL::Context> context;
    Tumbra::ecs::entity viewport{};
    Tumbra::TmEntityMap<Tumbra::TmTransformComponent> placed;
};
