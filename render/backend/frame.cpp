#include "render/backend/frame.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "core/context/context_state.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/backend/backend_state.h"
#include "render/backend/batching.h"
#include "render/backend/culling.h"
#include "render/backend/driver.h"
#include "render/backend/frame_state.h"
#include "render/backend/ground_grid.h"
#include "render/backend/immediate/builtin_meshes.h"
#include "render/backend/meshes.h"
#include "render/backend/raytracing/scene_bvh.h"
#include "render/backend/render_lists.h"
#include "render/backend/render_target.h"
#include "render/backend/shadow_cascades.h"
#include "render/backend/thick_lines.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

using DrawAPI = TmRenderStateComponent::DrawAPI;

FrameRecord& frame() {
    return backendState().frame;
}

const TmRenderStateComponent& renderState() {
    return TmGlobals->get<TmRenderStateComponent>();
}

bool reachesGraphics() {
    return isDrawingApi(*getAPI()) && frame().initialised;
}

ViewportData viewportDataOf(const TmRenderStateComponent& state) {
    return {Math::Matrix4f(state.projectionMatrix),
            Math::Matrix4f(state.viewMatrix),
            Math::Matrix4f(state.viewInverseMatrix),
            Math::Matrix4f(state.projectionMatrix * state.viewMatrix),
            float(state.viewportWidth),
            float(state.viewportHeight),
            state.depthOffset};
}

/// The direction the light shines in, world space: the render state's own,
/// or, when the light follows the camera, that camera-space direction turned
/// by the camera's rotation.
Math::Vector3f worldLightDirection(const TmRenderStateComponent& state) {
    if (!state.lightFollowsCamera) return state.lightDirection;
    return Math::Vector3f(Math::Matrix3d(state.viewInverseMatrix) *
                          Math::Vector3d(state.lightDirection));
}

LightingData lightingDataOf(const TmRenderStateComponent& state) {
    return {state.lightAmbientStrength, state.lightDiffuseStrength, state.lightSpecularStrength,
            worldLightDirection(state), state.lightColor,           float(state.lightSize)};
}

/// The render target covers the host's window (or the viewport, when the
/// window is smaller or unknown), so that every viewport of the window fits.
std::pair<std::int32_t, std::int32_t> targetSizeOf(const TmRenderStateComponent& state) {
    return {std::max(state.windowWidth, state.viewportWidth),
            std::max(state.windowHeight, state.viewportHeight)};
}

void fitRenderTarget(const TmRenderStateComponent& state) {
    const auto [width, height] = targetSizeOf(state);
    setRenderTargetSize(width, height);
}

void resolveImmediateMeshes(RenderLists& lists) {
    Immediate::resolveBuiltInMeshes(lists.shaded);
    Immediate::resolveBuiltInMeshes(lists.wireframe);
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
        Immediate::resolveBuiltInMeshes(lists.outlines[layer]);
        Immediate::resolveBuiltInMeshes(lists.immediateFilled[layer]);
        Immediate::resolveBuiltInMeshes(lists.immediateFilledTransparent[layer]);
    }
}

}  // namespace

TmStatus init(void*) {
    Driver& graphics = driver();
    // Without the context's functions the graphics layer's start says so.
    const bool context = graphics.loadFunctions();
    if (context) {
        graphics.storeHostFramebufferHandle();
        graphics.backupGPUState();
        graphics.storeHostInternalFormats(false);
        setSizeLimit(graphics.largestFramebuffer());
    }
    frame().initialised = graphics.init() == 0;
    Immediate::ensureBuiltInMeshes();
    if (context) graphics.restoreGPUState();
    return frame().initialised ? TmStatus::kSuccess : TmStatus::kFailure;
}

TmStatus destroy() {
    const int released = isDrawingApi(*getAPI()) ? driver().destroy() : 0;
    releaseBackendState();
    return released == 0 ? TmStatus::kSuccess : TmStatus::kFailure;
}

bool isInitialised() {
    return frame().initialised;
}

void prepareFrame() {
    const TmRenderStateComponent& state = renderState();
    RenderLists& lists = renderLists();
    FrameRecord& record = frame();
    record.viewport = viewportDataOf(state);
    record.lighting = lightingDataOf(state);
    fitRenderTarget(state);
    if (reachesGraphics()) {
        prepareGrid();
        Immediate::ensureBuiltInMeshes();
    }
    resolveImmediateMeshes(lists);
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
        sortRenderItemsByMeshIndex(lists.immediateFilled[layer]);
        sortRenderItemsByMeshIndex(lists.immediateFilledTransparent[layer]);
    }
    prepareLineVertices();

    const std::uint64_t scene = sceneFingerprint();
    recordFrameState(scene);

    // Every lit item casts shadows; the visible ones are drawn.
    std::swap(lists.shaded, lists.allShaded);
    std::vector<Aabb>& litBoxes = record.litBoxes;
    litBoxes.clear();
    for (const RenderItem& item : lists.allShaded)
        litBoxes.push_back(worldBoundsOf(item, litMeshSpace()));
    prepareShadowCascades(lists.allShaded, litBoxes, record.lighting.direction);
    if (state.shadowMode == 2 && state.api == DrawAPI::kOpenGL4)
        Raytracing::prepareScene(lists.allShaded, scene);

    const Frustum frustum = frustumOf(state.projectionMatrix * state.viewMatrix);
    copyVisible(lists.allShaded, litBoxes, frustum, lists.shaded);
    cullFrame(frustum);
}

void clearFrame() {
    clearRenderLists();
    clearLineVertices();
    clearShadowCascades();
}

bool fitsContext() {
    if (!reachesGraphics()) return true;
    const auto [width, height] = targetSizeOf(renderState());
    if (fitsSizeLimit(width, height)) return true;
    const SizeLimit limit = getSizeLimit();
    spdlog::error("A frame of {} x {} pixels is larger than the GL context allows ({} x {}): "
                  "not drawn",
                  width, height, limit.width, limit.height);
    return false;
}

void renderFrame() {
    if (!fitsContext()) {
        clearFrame();
        return;
    }
    prepareFrame();
    if (reachesGraphics()) driver().renderFrame();
    clearFrame();
}

TmStatus renderToChar(std::vector<unsigned char>& bytes, std::int32_t& width,
                      std::int32_t& height) {
    const TmRenderStateComponent& state = renderState();
    width = state.viewportWidth;
    height = state.viewportHeight;
    if (!reachesGraphics()) return TmStatus::kFailure;
    // Inside a frame the host's state is saved already and put back at its
    // end; outside one, a host drawing between frames finds its own.
    const bool outsideFrame =
        (Scene::getContextState() & TmContextState::kRendering) != TmContextState::kRendering;
    if (!fitsContext()) {
        clearFrame();
        return TmStatus::kFailure;
    }
    if (outsideFrame) driver().backupGPUState();
    renderFrame();
    bytes = driver().saveFramebufferToChar(width, height);
    if (outsideFrame) driver().restoreGPUState();
    return TmStatus::kSuccess;
}

void backupHostState() {
    if (reachesGraphics()) driver().backupGPUState();
}

void restoreHostState() {
    if (reachesGraphics()) driver().restoreGPUState();
}

const ViewportData& getViewportData() {
    return frame().viewport;
}

const LightingData& getLightingData() {
    return frame().lighting;
}

}  // namespace Tumbra::Renderer3D::Backend
