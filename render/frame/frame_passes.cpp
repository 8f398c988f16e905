#include "render/frame/frame_passes.h"

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/passes/ambient_occlusion/ssao.h"
#include "render/passes/geometry/geometry_pass.h"
#include "render/passes/ghosting/ghosting_pass.h"
#include "render/passes/immediate/immediate_filled_pass.h"
#include "render/passes/immediate/immediate_lines_pass.h"
#include "render/passes/lighting/lighting_models.h"
#include "render/passes/lighting/skybox.h"
#include "render/passes/limits/limits_pass.h"
#include "render/passes/outline/outline_pass.h"
#include "render/passes/post/post_processing.h"
#include "render/passes/shadows/cascaded_shadows.h"
#include "render/passes/shadows/raytraced_shadows.h"
#include "render/passes/wireframe/wireframe_pass.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

void ssaoOfTheRenderState() {
    ssaoPass(TmGlobals->get<TmRenderStateComponent>().drawSSAO);
}

}  // namespace

FramePasses defaultFramePasses() {
    FramePasses passes;
    passes.skybox = skyboxPass;
    passes.wireframe = wireframePass;
    passes.immediateLines = immediateLinesPass;
    passes.immediateFilled = immediateFilledPass;
    passes.outlines = outlinesPass;
    passes.geometry = geometryPass;
    passes.ssao = ssaoOfTheRenderState;
    passes.cascadedShadows = cascadedShadowMappingPass;
    passes.raytracedShadows = raytracedShadowPass;
    passes.lighting = lightingPass;
    passes.ghosting = ghostingPass;
    passes.limits = limitsPass;
    passes.combinedOutline = combinedOutlinePass;
    passes.postProcessing = postProcessingPass;
    return passes;
}

FramePasses& framePasses() {
    // Process-wide: the table is code, not a renderer's state; what is swapped
    // in serves every start of the renderer.
    static FramePasses passes = defaultFramePasses();
    return passes;
}

}  // namespace Tumbra::Renderer3D::OpenGL
