#pragma once

#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/context/application_state.h"
#include "core/context/manipulator_state.h"
#include "interface/imgui_impl_tumbra/vector_operators.h"
#include "interface/renderer2d/interface_fixture.h"

/// The vertices of one colour in a draw list: how many and their bounds.
struct Blob {
    int count = 0;
    ImVec2 min{1e9f, 1e9f};
    ImVec2 max{-1e9f, -1e9f};

    ImVec2 centre() const { return ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2); }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
};

/// The 2D renderer started on the headless context, the solver's viewport
/// seen through an orthographic view of the box [-10, 10] x [-10, 10] x
/// [-100, 100] (also the frustum box): world (x, y) lands on pixel
/// ((1 + x / 10) kWidth / 2, (1 - y / 10) kHeight / 2). The manipulator is
/// inactive.
class OverlayFixture : public InterfaceFixture {
protected:
    using Vector3d = Tumbra::Math::Vector3d;
    using Matrix4d = Tumbra::Math::Matrix4d;

    void SetUp() override {
        InterfaceFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        auto& state = TmGlobals->get<TmRenderStateComponent>();
        state.viewProjectionMatrix = glm::ortho(-10.0, 10.0, -10.0, 10.0, -100.0, 100.0);
        state.frustumBoundingBox = {Vector3d(-10.0, -10.0, -100.0), Vector3d(10.0, 10.0, 100.0)};
        state.viewportEntity = slot(TmDefault::kViewport1);
        TmGlobals->get<TmManipulator>().active = false;
        ASSERT_EQ(Tumbra::Renderer2D::init(nullptr), TmStatus::kSuccess);
    }

    /// The pixel a world point projects to.
    static ImVec2 pixel(const Vector3d& p) {
        return ImVec2(float((1.0 + p.x / 10.0) * kWidth / 2),
                      float((1.0 - p.y / 10.0) * kHeight / 2));
    }

    static Matrix4d moved(const Vector3d& by) { return glm::translate(Matrix4d(1.0), by); }

    /// One sample in each of the solver's buffers.
    void fill(Tumbra::TmOutputSample output, Tumbra::TmSimulationSample simulation,
              Tumbra::TmAnimationSample animation) {
        (void)Tumbra::Sampler::insert(TmRegistry.get<Tumbra::TmOutputBufferComponent>(solver),
                                      std::move(output), 0);
        (void)Tumbra::Sampler::insert(TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver),
                                      std::move(simulation), 0);
        (void)Tumbra::Sampler::insert(TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver),
                                      std::move(animation), 0);
    }

    /// The overlay window's name for the viewport.
    static std::string viewWindowName() {
        const auto viewport = TmGlobals->get<TmRenderStateComponent>().viewportEntity;
        return "Tm.3DView#" + std::to_string(static_cast<std::uint32_t>(viewport));
    }

    /// Draws inside a transparent window over the whole display, in a frame
    /// of its own; the window's draw list afterwards.
    template <typename Draw>
    static const ImDrawList* inWindow(Draw draw) {
        frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(kWidth, kHeight));
            ImGui::Begin("Probe", nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
            draw();
            ImGui::End();
        });
        return window("Probe")->DrawList;
    }

    /// The vertices of exactly this packed colour, right of `left`.
    static Blob vertices(const ImDrawList* list, ImU32 color, float left = -1e9f) {
        Blob blob;
        for (const ImDrawVert& v : list->VtxBuffer) {
            if (v.col != color || v.pos.x <= left) continue;
            ++blob.count;
            blob.min = ImVec2(std::min(blob.min.x, v.pos.x), std::min(blob.min.y, v.pos.y));
            blob.max = ImVec2(std::max(blob.max.x, v.pos.x), std::max(blob.max.y, v.pos.y));
        }
        return blob;
    }

    /// Whether a colour's vertices make a round spot of `radius` at `centre`
    /// (Dear ImGui's anti-aliased fill sits half a pixel inside).
    static ::testing::AssertionResult spot(const Blob& blob, const ImVec2& centre, float radius) {
        if (blob.count == 0) return ::testing::AssertionFailure() << "no vertices";
        const ImVec2 c = blob.centre();
        const float r = blob.width() / 2;
        if (std::abs(c.x - centre.x) > 0.6f || std::abs(c.y - centre.y) > 0.6f ||
            std::abs(r - radius) > 0.8f || std::abs(blob.height() - blob.width()) > 0.6f)
            return ::testing::AssertionFailure()
                   << "spot at " << c.x << ", " << c.y << " of radius " << r << " (" << blob.width()
                   << " x " << blob.height() << ")";
        return ::testing::AssertionSuccess();
    }

    /// Whether an RGB pixel is within 2 of the colour.
    static bool near(const std::array<int, 3>& pixel, const std::array<int, 3>& expected) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(pixel[i] - expected[i]) > 2) return false;
        return true;
    }

    static std::array<int, 3> pixelAt(const Pixels& rgb, const ImVec2& p) {
        return at(rgb, int(p.x), int(p.y));
    }
};
