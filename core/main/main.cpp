#include "core/main/main.h"

#include <imgui.h>
#include <spdlog/spdlog.h>

#include "archetypes/archetypes.h"
#include "archetypes/instrument/instrument_registry.h"
#include "core/context/application_state.h"
#include "core/context/context_state.h"
#include "core/context/library_context.h"
#include "core/context/registry.h"
#include "core/events/application_events.h"
#include "core/events/events.h"
#include "core/host/default_host_interface.h"
#include "core/logging/loggers.h"
#include "core/main/singletons.h"
#include "core/resources/resource_group.h"
#include "core/util/environment_variables.h"  // captures the environment at load
#include "interface/renderer5d/renderer5d.h"
#include "python/https/https.h"
#include "python/python_system.h"
#include "scene/archetype/event_routing.h"
#include "scene/entities/defaults.h"
#include "scene/evaluation/evaluation.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"
#include "scene/properties/property_queries.h"
#include "simulation/manipulator/manipulator_system.h"
#include "simulation/world/physx_system.h"
#include "wbc/system/rbdyn_system.h"
#include "widgets/input/input_system.h"

namespace Tumbra {

namespace {

// The library starts once per process: this state outlives TmDestroy.
/// Set by the first `init`; a later one refuses, after `destroy` too.
bool gInitialised = false;
/// Given before `init`, for the interpreter it starts.
std::vector<std::string> gPythonArgv;
/// The interface installed by `init`, installed again by `destroy` before the
/// interpreter ends (a host written in Python ends with it).
Host::Interface* gInitialHost = nullptr;

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;  ///< s

/// The interface runs without a window: a fixed display, frame time and a built font atlas.
void setUpHeadlessInterface() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1920.0f, 1080.0f);
    io.DeltaTime = kHeadlessFrameTime;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
}

}  // namespace

bool Main::isInitialised() {
    return gInitialised;
}

TmStatus Main::preInitPythonArgv(const std::vector<std::string>& argv) {
    if (gInitialised) return TmStatus::kFailure;
    gPythonArgv = argv;
    return TmStatus::kSuccess;
}

TmStatus Main::init(Host::Interface* host, TmContextState state) {
    if (gInitialised) return TmStatus::kFailure;
    gInitialised = true;

    spdlog::set_level(spdlog::level::info);
    Resources::registerGroup();

    if (!host) host = Host::defaultInterface();
    Host::setInterface(host);
    gInitialHost = host;

    Context::createSingletons();

    // Entity value 0 never names a live entity.
    TmRegistry.destroy(TmRegistry.create());

    // The systems in start-up order; one that fails stops the start-up.
    for (TmStatus (*start)() : {Logging::init, Properties::init, Evaluation::init})
        if (start() != TmStatus::kSuccess) return TmStatus::kFailure;
    (void)InputSystem::init();  // always 0
    PhysXSystem::init();
    for (TmStatus (*start)() : {Event::init, ManipulatorSystem::init, Archetypes::init})
        if (start() != TmStatus::kSuccess) return TmStatus::kFailure;
    // Scene::setMode runs the manipulator's steps for the modes it leaves and enters.
    Scene::modeHooks() = {&ManipulatorSystem::enterMode, &ManipulatorSystem::reenterMode,
                          &ManipulatorSystem::exitMode};
    TmGlobals->emplace<TmInstrumentRegistry>();
    if (Scene::init() != TmStatus::kSuccess) return TmStatus::kFailure;

    TmContext& context = TmGlobals->get<TmContext>();
    // Whole-body control and the Python host start while kInitialising is set.
    context.state |= TmContextState::kInitialising;
    RBDynSystem::init();
    // `tumbrac.quit` destroys the library before it ends the process.
    const PythonSystem::LibraryCalls library{[] { (void)Main::destroy(); }, &Main::nextFrame};
    if (PythonSystem::init(gPythonArgv, library) != TmStatus::kSuccess) return TmStatus::kFailure;
    context.state &= ~TmContextState::kInitialising;
    // TmRender(true) lets the script layer draw the interface.
    Renderer5D::setDrawScript(&PythonSystem::draw);

    ImGui::CreateContext();

    if (any(state & TmContextState::kExecutingScript)) setUpHeadlessInterface();
    if (state != TmContextState::kIdle) context.state |= state;
    return TmStatus::kSuccess;
}

TmStatus Main::nextFrame() {
    if (!gInitialised) return TmStatus::kUninitialised;
    // The frame goes on whatever the Live Mode step, the script layer's
    // tick() and the host's flush answer.
    (void)ManipulatorSystem::update();
    (void)PythonSystem::update();
    (void)Host::getInterface()->flush();
    // Commands queued with TmEnqueueCommand reach their handlers once a frame,
    // after the host's flush; with no handler the queue is simply emptied.
    TmFlush<TmExecuteCommandEvent>();
    TmGlobals->get<TmDependencyGraph>().pollEvents();
    TmGlobals->get<TmSceneGraph>().pollEvents();
    ++TmGlobals->get<TmApplicationStateComponent>().tick;
    return TmStatus::kSuccess;
}

TmStatus Main::destroy() {
    if (!gInitialised) return TmStatus::kUninitialised;
    spdlog::warn("Tumbra: I'm being destroyed.. good bye then");
    TmGlobals->get<TmContext>().state |= TmContextState::kExiting;
    TmRegistry.clear();
    // The renderers the host left running; their GL objects go with them.
    (void)Renderer5D::destroy();   // always kSuccess
    (void)InputSystem::destroy();  // always 0
    Host::setInterface(gInitialHost);
    PhysXSystem::destroy();
    (void)PythonSystem::destroy();  // always kSuccess
    Https::shutdown();
    (void)Logging::destroy();  // always kSuccess
    if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
    return TmStatus::kSuccess;
}

}  // namespace Tumbra
