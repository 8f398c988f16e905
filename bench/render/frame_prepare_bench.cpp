#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/main/singletons.h"
#include "render/backend/driver.h"
#include "render/backend/frame.h"
#include "render/backend/immediate/builtin_meshes.h"
#include "render/backend/render_lists.h"
#include "tests/render/backend/recording_driver.h"

// Preparing a frame of 10,000 lit render items (boxes, spheres and humans of
// the built-in meshes, scattered in front of and around the camera): the
// viewport and lighting data, the fingerprint of the frame state, the shadow
// cascades with their caster lists, culling and, in shadow mode 2, the
// ray-traced scene (rebuilt when the items moved, kept when they did not).
// The graphics layer is the tests' recording driver, which draws nothing.

namespace {

using namespace Tumbra::Renderer3D;
using DrawAPI = TmRenderStateComponent::DrawAPI;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;

constexpr int kItems = 10000;

class Scene {
public:
    Scene() {
        Tumbra::Context::createSingletons();
        Backend::setDriver(&driver_);
        TmRenderStateComponent& s = TmGlobals->get<TmRenderStateComponent>();
        s.api = DrawAPI::kOpenGL4;
        s.projectionMatrix = glm::perspective(1.0, 16.0 / 9.0, 10.0, 1000.0);
        s.viewInverseMatrix = glm::translate(Matrix4d(1.0), Vector3d(0, 150, 600));
        s.viewMatrix = Tumbra::Math::inverse(s.viewInverseMatrix);
        s.viewportWidth = 1920;
        s.viewportHeight = 1080;
        if (Backend::init(nullptr) != TmStatus::kSuccess) throw std::runtime_error("no start");
        std::mt19937 random(1);
        std::uniform_real_distribution<double> place(-800.0, 800.0);
        const int meshes[] = {Immediate::builtInMeshIndex(Immediate::BuiltInMesh::kBoxSolid),
                              Immediate::builtInMeshIndex(Immediate::BuiltInMesh::kSphereSolid),
                              Immediate::builtInMeshIndex(Immediate::BuiltInMesh::kHumanSolid)};
        for (int i = 0; i < kItems; ++i) {
            RenderItem item;
            item.meshIndex = meshes[i % 3];
            item.modelMatrix = glm::scale(
                glm::translate(Matrix4d(1.0),
                               Vector3d(place(random), place(random) * 0.2, place(random))),
                Vector3d(i % 3 == 2 ? 0.2 : 5.0));
            items_.push_back(item);
        }
    }

    void submit(int frame, bool moving) {
        for (RenderItem& item : items_) {
            if (moving) item.modelMatrix[3][0] += frame % 2 ? 0.5 : -0.5;
            Backend::addShaded(item);
        }
    }

private:
    BackendTest::RecordingDriver driver_;
    std::vector<RenderItem> items_;
};

/// The one scene of the process (start-up runs once).
Scene& scene() {
    static Scene instance;
    return instance;
}

void prepare(benchmark::State& state, std::uint16_t shadowMode, bool moving) {
    Scene& items = scene();
    TmGlobals->get<TmRenderStateComponent>().shadowMode = shadowMode;
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        items.submit(++frame, moving);
        state.ResumeTiming();
        Backend::renderFrame();
    }
    state.counters["items"] = kItems;
}

void BM_PrepareFrameCascades(benchmark::State& state) {
    prepare(state, 1, true);
}

void BM_PrepareFrameRaytracedStill(benchmark::State& state) {
    prepare(state, 2, false);
}

void BM_PrepareFrameRaytracedMoving(benchmark::State& state) {
    prepare(state, 2, true);
}

BENCHMARK(BM_PrepareFrameCascades)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrepareFrameRaytracedStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrepareFrameRaytracedMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
