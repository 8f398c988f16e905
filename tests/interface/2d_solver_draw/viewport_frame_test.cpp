#include <gtest/gtest.h>

#include "core/api/render.h"
#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/camera_target_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/context/manipulator_state.h"
#include "interface/renderer2d/interface_fixture.h"
#include "render/scene/camera_easing.h"
#include "render/util2d/projections.h"

namespace {

using Tumbra::Math::Vector3d;

using ViewportFrame = InterfaceFixture;

// The render calls draw the solver's overlays over its 3D frame: a centre
// of mass in front of the camera shows as a yellow dot while the solver
// draws its centres of mass, and not otherwise.
TEST_F(ViewportFrame, TheSolversOverlaysAreDrawnOverTheViewport) {
    TmGlobals->get<TmManipulator>().active = false;
    TmGlobals->get<TmRenderStateComponent>().api = TmRenderStateComponent::DrawAPI::kOpenGL4;
    const Tumbra::ecs::entity viewport = slot(TmDefault::kViewport1);
    const Tumbra::ecs::entity camera = slot(TmDefault::kPerspectiveCamera);
    auto& lens = TmRegistry.get<TmCameraComponent>(camera);
    lens.fov = 0.8;
    lens.near = 1.0;
    lens.far = 100.0;
    TmCameraTargetComponent target;
    target.distance = 20.0;
    Tumbra::Renderer5D::easeToward(target, lens);
    aimViewport(viewport, camera, kWidth, kHeight);
    ASSERT_EQ(TmRenderInit(nullptr), TmStatus::kSuccess);
    const auto draw = [&] {
        ASSERT_EQ(TmRenderBegin(false), TmStatus::kSuccess);
        ASSERT_EQ(TmRenderScene(viewport), TmStatus::kSuccess);
        ASSERT_EQ(TmRenderEnd(false), TmStatus::kSuccess);
    };
    draw();  // the render state now looks through the camera
    // A point on the ray under the pixel (200, 120), inside the frustum.
    Vector3d eye;
    Vector3d com;
    Tumbra::Util2D::ViewportToWorld(200.5, 120.5, eye, com);
    TmRegistry.get<TmRigidComponent>(marker).centerOfMass = Vector3d(0.0);
    Tumbra::TmOutputSample output;
    output.transforms[marker].matrix = glm::translate(Tumbra::Math::Matrix4d(1.0), com);
    (void)Tumbra::Sampler::insert(TmRegistry.get<Tumbra::TmOutputBufferComponent>(solver), output,
                                  0);
    (void)Tumbra::Sampler::insert(TmRegistry.get<Tumbra::TmSimulationBufferComponent>(solver),
                                  Tumbra::TmSimulationSample{}, 0);
    (void)Tumbra::Sampler::insert(TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver),
                                  Tumbra::TmAnimationSample{}, 0);

    auto& draws = TmRegistry.get<TmSolverDrawableComponent>(solver);
    for (const bool coms : {true, false}) {
        draws.drawComs = coms;
        draw();
        const Pixels picture = readBack();
        if (coms) savePng("viewport_overlays", picture);
        const ImVec2 dot = Tumbra::Util2D::ToImVec2(Tumbra::Util2D::WorldToViewport(com));
        ASSERT_NEAR(dot.x, 200.5f, 0.5f);
        ASSERT_NEAR(dot.y, 120.5f, 0.5f);
        const auto p = at(picture, int(dot.x), int(dot.y));
        EXPECT_EQ(p[0] > 240 && p[1] > 240 && p[2] < 20, coms)
            << coms << ": " << p[0] << " " << p[1] << " " << p[2];
        EXPECT_NE(window(("Tm.3DView#" + std::to_string(std::uint32_t(viewport))).c_str()),
                  nullptr);
    }
    EXPECT_EQ(TmRenderDestroy(), TmStatus::kSuccess);
}

}  // namespace
