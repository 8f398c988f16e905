#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "core/components/geometry_description_component.h"
#include "core/components/mesh_index_components.h"
#include "core/components/scale_component.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/main/singletons.h"
#include "gl_context/headless_context.h"
#include "render/backend/frame.h"
#include "render/backend/render_lists.h"
#include "render/frame/frame_passes.h"
#include "render/opengl/gl_functions.h"
#include "render/scene/drawable.h"
#include "render/scene/meshes/drawable_meshes.h"

// One frame of a 15-marker character (capsule limbs, box feet and hands, a
// sphere head) at 1920 x 1080 on the headless context (llvmpipe on a machine
// without a GPU): the back end's preparation and every pass of the frame,
// with the milliseconds of the whole frame and of each pass (the GL work
// finished before its clock stops) as counters; the frame's own clears and
// blits are the difference.

namespace {

using namespace Tumbra::Renderer3D;
using DrawAPI = TmRenderStateComponent::DrawAPI;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Body {
    TmGeometryType type;
    Vector3d place;
    Vector3d size;         ///< box extents, or (radius, length, 0)
    bool upright = false;  ///< a capsule turned from X to Y
};

/// Standing, arms out, about 170 units tall, feet at y = 0.
const std::vector<Body> kCharacter = {
    {TmGeometryType::kCapsule, {0, 95, 0}, {12, 10, 0}},         // hip
    {TmGeometryType::kCapsule, {0, 118, 0}, {11, 14, 0}, true},  // spine
    {TmGeometryType::kSphere, {0, 160, 0}, {11, 0, 0}},          // head
    {TmGeometryType::kCapsule, {-28, 138, 0}, {5, 22, 0}},       // upper arms
    {TmGeometryType::kCapsule, {28, 138, 0}, {5, 22, 0}},
    {TmGeometryType::kCapsule, {-55, 138, 0}, {4, 22, 0}},  // forearms
    {TmGeometryType::kCapsule, {55, 138, 0}, {4, 22, 0}},
    {TmGeometryType::kBox, {-75, 138, 0}, {14, 4, 8}},  // hands
    {TmGeometryType::kBox, {75, 138, 0}, {14, 4, 8}},
    {TmGeometryType::kCapsule, {-10, 70, 0}, {7, 30, 0}, true},  // thighs
    {TmGeometryType::kCapsule, {10, 70, 0}, {7, 30, 0}, true},
    {TmGeometryType::kCapsule, {-10, 30, 0}, {6, 28, 0}, true},  // shins
    {TmGeometryType::kCapsule, {10, 30, 0}, {6, 28, 0}, true},
    {TmGeometryType::kBox, {-10, 4, 6}, {9, 6, 24}},  // feet
    {TmGeometryType::kBox, {10, 4, 6}, {9, 6, 24}},
};

class CharacterFrame {
public:
    CharacterFrame() {
        HeadlessGL::Creation creation = HeadlessGL::Context::create({kWidth, kHeight, 24, 8});
        if (!creation.context) throw std::runtime_error("no GL context: " + creation.error);
        context_ = std::move(creation.context);
        Tumbra::Context::createSingletons();
        TmRenderStateComponent& s = TmGlobals->get<TmRenderStateComponent>();
        s.api = DrawAPI::kOpenGL4;
        s.viewportWidth = kWidth;
        s.viewportHeight = kHeight;
        s.projectionMatrix = glm::perspective(0.8, double(kWidth) / kHeight, 10.0, 1000.0);
        s.viewInverseMatrix = glm::translate(Matrix4d(1.0), Vector3d(0, 100, 320));
        s.viewMatrix = Tumbra::Math::inverse(s.viewInverseMatrix);
        s.viewProjectionMatrix = s.projectionMatrix * s.viewMatrix;
        if (init(nullptr) != TmStatus::kSuccess)
            throw std::runtime_error("the renderer did not start");
        for (const Body& body : kCharacter) bodies_.push_back(makeBody(body));
        timePasses();
    }

    ~CharacterFrame() { (void)destroy(); }

    void render() {
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            RenderItem item;
            item.meshIndex =
                TmRegistry.get<Tumbra::SolidMeshIndexComponent>(bodies_[i]).solidMeshIndex;
            item.modelMatrix = glm::translate(Matrix4d(1.0), kCharacter[i].place);
            item.color = {0.8f, 0.5f, 0.3f, 1.0f};
            Backend::addShaded(item);
            item.meshIndex =
                TmRegistry.get<Tumbra::SolidMeshIndexComponent>(bodies_[i]).wireframeMeshIndex;
            item.primitiveMode = TmPrimitiveMode::kLines;
            Backend::addWireframe(item);
        }
        clock("frame", [] { Backend::renderFrame(); });
    }

    std::map<std::string, double>& passSeconds() { return seconds_; }

private:
    static Tumbra::ecs::entity makeBody(const Body& body) {
        const Tumbra::ecs::entity e = TmRegistry.create();
        TmGeometryDescriptionComponent shape;
        shape.type = body.type;
        shape.radius = float(body.size.x);
        shape.length = float(body.size.y);
        shape.extents = Tumbra::Math::Vector3f(body.size);
        shape.capsuleLengthAlongY = false;
        if (body.upright) shape.rotation.z = std::numbers::pi / 2;
        TmRegistry.emplace<TmGeometryDescriptionComponent>(e, shape);
        TmRegistry.emplace<TmScaleComponent>(e);
        if (!updateMesh(e)) throw std::runtime_error("a mesh was refused");
        return e;
    }

    /// Adds the time of `run`, its GL work finished, to the pass's total.
    template <typename Run>
    void clock(const char* name, Run&& run) {
        OpenGL::Functions::glFinish();
        const auto start = std::chrono::steady_clock::now();
        run();
        OpenGL::Functions::glFinish();
        seconds_[name] +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    /// Wraps every pass of the frame in a clock.
    void timePasses() {
        OpenGL::FramePasses& passes = OpenGL::framePasses();
        auto timed = [this](const char* name, std::function<void()> pass) {
            return [this, name, pass] { clock(name, pass); };
        };
        auto timedLayer = [this](const char* name, std::function<void(TmRenderLayer)> pass) {
            return [this, name, pass](TmRenderLayer layer) { clock(name, [&] { pass(layer); }); };
        };
        passes.skybox = timed("skybox", passes.skybox);
        passes.wireframe = timedLayer("wireframe", passes.wireframe);
        passes.geometry = timed("geometry", passes.geometry);
        passes.ssao = timed("ssao", passes.ssao);
        passes.cascadedShadows = timed("cascadedShadows", passes.cascadedShadows);
        passes.raytracedShadows = timed("raytracedShadows", passes.raytracedShadows);
        passes.lighting = timed("lighting", passes.lighting);
        passes.postProcessing = timed("postProcessing", passes.postProcessing);
    }

    std::unique_ptr<HeadlessGL::Context> context_;
    std::vector<Tumbra::ecs::entity> bodies_;
    std::map<std::string, double> seconds_;
};

void BM_CharacterFrame1080p(benchmark::State& state) {
    // One library and context for the process: the benchmark runs this more than once.
    static CharacterFrame frame;
    frame.render();  // sizes the framebuffers
    frame.passSeconds().clear();
    for (auto _ : state) frame.render();
    const double frames = double(state.iterations());
    for (const auto& [name, seconds] : frame.passSeconds())
        state.counters[name + "_ms"] = seconds / frames * 1000.0;
}
BENCHMARK(BM_CharacterFrame1080p)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
