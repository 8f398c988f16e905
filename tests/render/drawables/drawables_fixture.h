#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/drawable_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/mesh_index_components.h"
#include "core/context/application_state.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/logging/output_streams.h"
#include "render/backend/driver.h"
#include "render/backend/frame.h"
#include "render/backend/immediate/immediate.h"
#include "render/backend/recording_driver.h"
#include "render/backend/render_lists.h"
#include "scene/states/states_fixture.h"

/// The solver and marker "hip" of StatesFixture, the back end started on
/// OpenGL 4 with the recording driver, outside interaction, at an interface
/// scale of 1.5 (px(1) = 1.5, px(2) = 3). The marker has solid mesh 3 and
/// wire mesh 4 and is visible this frame.
class DrawablesFixture : public StatesFixture {
protected:
    using Matrix4d = Tumbra::Math::Matrix4d;
    using Vector3d = Tumbra::Math::Vector3d;
    using Transforms = Tumbra::TmEntityMap<Tumbra::TmTransformComponent>;
    using RenderItem = Tumbra::Renderer3D::RenderItem;

    void SetUp() override {
        StatesFixture::SetUp();
        Tumbra::Renderer3D::Backend::setDriver(&driver);
        state().api = TmRenderStateComponent::DrawAPI::kOpenGL4;
        ASSERT_EQ(Tumbra::Renderer3D::Backend::init(nullptr), TmStatus::kSuccess);
        TmGlobals->get<TmManipulator>().active = false;
        TmGlobals->get<TmApplicationStateComponent>().dpiScale = 1.5;
        Tumbra::setDebugStream(&debug);
        drawn(marker, 3, 4);
    }

    void TearDown() override {
        Tumbra::setDebugStream(nullptr);
        Tumbra::Renderer3D::Immediate::clear();
        Tumbra::Renderer3D::Backend::clearRenderLists();
        Tumbra::Renderer3D::Backend::setDriver(nullptr);
        StatesFixture::TearDown();
    }

    template <typename T>
    static T& get(Tumbra::ecs::entity e) {
        return TmRegistry.get<T>(e);
    }
    static TmRenderStateComponent& state() { return TmGlobals->get<TmRenderStateComponent>(); }
    static Tumbra::Renderer3D::Backend::RenderLists& lists() {
        return Tumbra::Renderer3D::Backend::renderLists();
    }

    /// The entity's component, made when missing.
    template <typename T>
    static T& ensure(Tumbra::ecs::entity e) {
        T* found = TmRegistry.try_get<T>(e);
        return found ? *found : TmRegistry.emplace<T>(e);
    }

    /// Gives the body meshes and makes it visible this frame.
    static void drawn(Tumbra::ecs::entity body, int solid, int wire) {
        auto& meshes = ensure<Tumbra::SolidMeshIndexComponent>(body);
        meshes.solidMeshIndex = solid;
        meshes.wireframeMeshIndex = wire;
        ensure<Tumbra::TmRenderDrawableComponent>(body).visible = true;
    }

    /// One output sample holding `sample` in the solver's output buffer.
    void output(Tumbra::TmOutputSample sample) {
        (void)Tumbra::Sampler::insert(get<Tumbra::TmOutputBufferComponent>(solver),
                                      std::move(sample), 0);
    }

    static Matrix4d translate(const Vector3d& t) { return glm::translate(Matrix4d(1.0), t); }

    static bool near(const Matrix4d& a, const Matrix4d& b, double tolerance = 1e-9) {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                if (std::abs(a[c][r] - b[c][r]) > tolerance) return false;
        return true;
    }

    static bool near(const TmColor& a, const TmColor& b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f &&
               std::abs(a.b - b.b) < 1e-3f && std::abs(a.a - b.a) < 1e-3f;
    }

    static std::string str(const TmColor& c) {
        std::ostringstream out;
        out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
        return out.str();
    }

    BackendTest::RecordingDriver driver;
    std::ostringstream debug;
};
