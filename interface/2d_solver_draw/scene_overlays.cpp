#include <imgui.h>

#include <exception>
#include <ostream>
#include <string>

#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/solver_component.h"
#include "core/context/context_state.h"
#include "core/context/live_manipulator.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/logging/loggers.h"
#include "interface/2d_solver_draw/overlays.h"
#include "interface/renderer2d/renderer2d.h"
#include "interface/renderer2d/session.h"
#include "render/backend/viewport_drawables.h"
#include "render/drawables/drawable_lookups.h"
#include "scene/states/entity_state.h"

namespace Tumbra::Renderer2D {

namespace {

using DisplayStyle = TmRenderStateComponent::DisplayStyle;

constexpr ImGuiWindowFlags kViewFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMouseInputs | ImGuiWindowFlags_NoNav;

/// The solver's three buffers, all holding samples.
struct Buffers {
    TmAnimationBufferComponent* animation = nullptr;
    TmSimulationBufferComponent* simulation = nullptr;
    TmOutputBufferComponent* output = nullptr;
};

bool filledBuffers(ecs::entity solver, Buffers& buffers) {
    buffers.animation = TmRegistry.try_get<TmAnimationBufferComponent>(solver);
    buffers.simulation = TmRegistry.try_get<TmSimulationBufferComponent>(solver);
    buffers.output = TmRegistry.try_get<TmOutputBufferComponent>(solver);
    return buffers.animation && buffers.simulation && buffers.output &&
           !buffers.animation->empty() && !buffers.simulation->empty() && !buffers.output->empty();
}

/// What decides which overlays a solver draws this frame.
struct Situation {
    TmMode mode = TmMode::kPlaybackMode;
    bool manipulating = false;
    bool pinsHidden = false;
    Render::ViewportDrawables flags;
    DisplayStyle displayStyle = DisplayStyle::kDisplayShaded;
};

Situation situationOf(ecs::entity solver) {
    Situation now;
    now.mode = Scene::getMode();
    now.manipulating = TmGlobals->get<TmManipulator>().active && Scene::valid(solver);
    now.pinsHidden = now.manipulating && now.mode == TmMode::kLiveMode &&
                     !TmGlobals->get<TmLiveManipulator>().includePins;
    now.flags = Render::consolidateViewportDrawables(solver);
    now.displayStyle = TmGlobals->get<TmRenderStateComponent>().displayStyle;
    return now;
}

double sceneScaleOf(ecs::entity solver) {
    const auto* settings = TmRegistry.try_get<TmSolverComponent>(solver);
    return settings ? double(settings->sceneScale) : 1.0;
}

/// The overlays in their fixed order.
void drawOverlays(ecs::entity solver, Buffers& buffers, const Situation& now) {
    const TmOutputSample& output = Sampler::at(*buffers.output, buffers.output->currentIndex);
    const TmSimulationSample& simulation =
        Sampler::at(*buffers.simulation, buffers.simulation->currentIndex);
    const TmAnimationSample& animation =
        Sampler::at(*buffers.animation, buffers.animation->currentIndex);
    const auto& state = TmGlobals->get<TmRenderStateComponent>();
    ImGui::Dummy(ImVec2(float(state.viewportWidth), float(state.viewportHeight)));
    if (now.flags.hierarchy) Hierarchy(solver, simulation);
    if (now.flags.constraints) {
        if (!now.pinsHidden) Drives(solver, animation, simulation);
        DistanceConstraints(solver, animation, simulation);
        FixedConstraints(solver, animation, simulation);
    }
    if (now.flags.coms) Coms(solver, output);
    if (now.mode == TmMode::kLiveMode) Notes(solver, output);
    if (!now.manipulating) {
        if (now.flags.fields) Fields(solver, simulation);
        Hud(solver);
    }
    if (now.displayStyle == DisplayStyle::kDisplayWireFrame)
        Coms3D(Renderer3D::solverRest(solver), simulation, sceneScaleOf(solver));
}

void openViewWindow() {
    const auto& state = TmGlobals->get<TmRenderStateComponent>();
    ImGui::SetNextWindowPos(ImVec2(float(state.viewportPositionX), float(state.viewportPositionY)),
                            ImGuiCond_Always, ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(float(state.viewportWidth), float(state.viewportHeight)));
    const std::string name =
        "Tm.3DView#" + std::to_string(static_cast<std::uint32_t>(state.viewportEntity));
    ImGui::Begin(name.c_str(), nullptr, kViewFlags);
}

}  // namespace

TmStatus submitScene(ecs::entity solver) {
    Buffers buffers;
    if (!inFrame() || !Scene::isEnabled(solver) || !filledBuffers(solver, buffers))
        return TmStatus::kFailure;
    const Situation now = situationOf(solver);
    openViewWindow();
    try {
        drawOverlays(solver, buffers, now);
    } catch (const std::exception& error) {
        Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kRenderer)
            << "2D rendering failed unexpectedly, std::exception('" << error.what() << "')"
            << std::endl;
    } catch (...) {
        ImGui::End();
        throw;
    }
    ImGui::End();
    if (!TmGlobals->get<TmManipulator>().active && now.mode != TmMode::kPlaybackMode)
        submitModeNotification();
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Renderer2D
