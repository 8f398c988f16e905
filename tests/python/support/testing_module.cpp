#include "tests/python/support/testing_module.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "archetypes/instrument/instrument_base.h"
#include "archetypes/instrument/instrument_registry.h"
#include "core/api/hierarchy.h"
#include "core/api/lifecycle.h"
#include "core/api/scene.h"
#include "core/api/scene_states.h"
#include "core/api/selection.h"
#include "core/context/library_context.h"
#include "core/context/live_manipulator.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/context/texture_atlas.h"
#include "core/events/application_events.h"
#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "core/events/manipulator_events.h"
#include "core/events/render_events.h"
#include "core/events/scene_events.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "core/logging/output_streams.h"
#include "core/shared/mesh.h"
#include "python/bindings/casters.h"
#include "python/embedded/python_embedded.h"
#include "scene/entities/defaults.h"
#include "scene/selection/selection_set.h"
#include "simulation/functions/physics_fn.h"
#include "tests/python/support/binding_probes.h"
#include "tests/python/support/character_probes.h"
#include "tests/python/support/layout_probes.h"
#include "tests/python/support/renderer_probes.h"

namespace py = pybind11;

namespace {

/// Typed arguments and results, to see the casters at work.
void defineCasterProbes(py::module_& module) {
    module.def("propertyType", [](TmPropertyType type) { return type; });
    module.def(
        "propertyTypeExact", [](TmPropertyType type) { return type; }, py::arg("type").noconvert());
    module.def("mode", [](TmMode mode) { return mode; });
    module.def("modeValue", [](TmMode mode) { return static_cast<std::int32_t>(mode); });
    module.def("geometryType", [](TmGeometryType type) { return type; });
    module.def("status", [](int value) { return static_cast<TmStatus>(value); });
    module.def("modeOf", [](std::int32_t value) { return static_cast<TmMode>(value); });
    module.def("entity", [](Tumbra::ecs::entity e) { return e; });
    module.def(
        "entityExact", [](Tumbra::ecs::entity e) { return e; }, py::arg("entity").noconvert());
    module.def("entityValue", [](Tumbra::ecs::entity e) { return Tumbra::ecs::to_integral(e); });
    module.def("vectorF", [](const Tumbra::Math::Vector3f& v) { return v; });
    module.def("uints", [](const Tumbra::Bindings::Uints& values) { return values; });
}

/// A clip target with a scalar channel "weight" (one curve of three keys)
/// and a vector channel "offset" (curves 0 to 2, one key each).
TmClipTarget clipTarget() {
    using Tumbra::CurveEval::Tangent;
    using Tumbra::CurveEval::TangentType;
    TmClipTarget target;
    TmCurve& weight = target.getChannels()["weight"].curves()[0];
    for (double t : {2.0, 0.0, 1.0})
        (void)weight.setKeyframe(t, 10.0 * t, Tangent{}, Tangent{TangentType::kStep, 1.0f, 2.0f});
    for (unsigned long i = 0; i < 3; ++i)
        (void)target.getChannels()["offset"].curves()[i].setKeyframe(0.0, double(i), Tangent{},
                                                                     Tangent{});
    return target;
}

void defineEngineProbes(py::module_& module) {
    module.def("clipTarget", &clipTarget);
    module.def("channelNames", [](const Tumbra::Bindings::ClipChannels& channels) {
        py::list names;
        for (const auto& entry : channels) names.append(entry.first);
        names.attr("sort")();
        return names;
    });
    module.def("defaultEntity", &Tumbra::Scene::getDefault);
    // An entity of the registry alone: no name, no archetype, no components.
    module.def("bareEntity", [] { return TmRegistry.create(); });
    // The lengths of the mesh lists scripts do not see: further vectors, colours.
    module.def("hiddenListSizes", [](const TmMesh& mesh) {
        return py::make_tuple(mesh.vectors.size(), mesh.colors.size());
    });
}

/// Sends an engine event by the name of the handler list it feeds.
void emit(const std::string& name, const py::args& args) {
    using Tumbra::ecs::entity;
    if (name == "optionSet") return TmEmit<TmOptionSetEvent>(args[0].cast<std::string>());
    if (name == "saveState") return TmEmit<TmRenderSaveStateEvent>();
    if (name == "restoreState") return TmEmit<TmRenderRestoreStateEvent>();
    if (name == "evaluateMembers") return TmEmit<TmEvaluateMembersEvent>(args[0].cast<entity>());
    if (name == "selectionChanged") return TmEmit<TmSelectionChangedEvent>();
    if (name == "rendererInitialised") return TmEmit<TmRendererInitialisedEvent>();
    if (name == "preRender") return TmEmit<TmPreRenderEvent>();
    if (name == "postRender") return TmEmit<TmPostRenderEvent>();
    if (name == "viewportResized")
        return TmEmit<TmViewportResizeEvent>(args[0].cast<int>(), args[1].cast<int>());
    if (name == "preExport") return TmEmit<TmPreExportEvent>(args[0].cast<entity>());
    if (name == "manipulatorEntered") return TmEmit<TmManipulatorEnteredEvent>();
    if (name == "manipulatorExited") return TmEmit<TmManipulatorExitedEvent>();
    if (name == "undoInvalidated") return TmEmit<TmUndoInvalidated>();
    if (name == "topologyChanged") return TmEmit<TmTopologyChangedEvent>();
    if (name == "removedUnremoved")
        return TmEmit<TmRemovedUnremovedEvent>(args[0].cast<std::uint64_t>());
    if (name == "simulationResumed")
        return TmEmit<TmSimulationResumedEvent>(args[0].cast<int>(), args[1].cast<int>());
    throw py::value_error("no event for " + name);
}

/// Records each operation it receives as "<operation> <note value>".
class RecordingInstrument : public TmInstrumentBase {
public:
    TmStatus noteSetup(TmInstrumentEvent event) const override { return note("noteSetup", event); }
    TmStatus noteOn(TmInstrumentEvent event) const override { return note("noteOn", event); }
    TmStatus noteOff(TmInstrumentEvent event) const override { return note("noteOff", event); }
    TmStatus valueChange(TmInstrumentEvent event) const override {
        return note("valueChange", event);
    }
    TmStatus reset(TmInstrumentEvent event) const override { return note("reset", event); }

    static std::vector<std::string>& calls() {
        static std::vector<std::string> list;
        return list;
    }

private:
    static TmStatus note(const char* operation, const TmInstrumentEvent& event) {
        calls().push_back(std::string(operation) + " " + event.instrumentName);
        return TmStatus::kSuccess;
    }
};

void defineInstrumentProbes(py::module_& module) {
    static RecordingInstrument instrument;
    module.def("addRecordingInstrument", [](const std::string& name) {
        return TmGlobals->get<TmInstrumentRegistry>().add(name, &instrument);
    });
    module.def("removeRecordingInstrument", [](const std::string& name) {
        return TmGlobals->get<TmInstrumentRegistry>().remove(name);
    });
    module.def("instrumentCalls", [] { return std::exchange(RecordingInstrument::calls(), {}); });
    module.def("emitInstrument", [](int type, const std::string& name, Tumbra::ecs::entity note) {
        TmInstrumentEvent event;
        event.type = static_cast<TmNoteEventType>(type);
        event.instrumentName = name;
        event.note = note;
        TmEmit<TmInstrumentEvent>(event);
    });
    module.def("instrumentEvent", [](const std::string& name) {
        TmInstrumentEvent event;
        event.instrumentName = name;
        return event;
    });
    // The operation of the instrument registered under the name, called natively.
    module.def("callInstrument", [](const std::string& name, const std::string& operation) {
        const TmInstrumentBase* found = TmGlobals->get<TmInstrumentRegistry>().get(name);
        if (!found) throw py::key_error(name);
        using Operation = TmStatus (TmInstrumentBase::*)(TmInstrumentEvent) const;
        const std::vector<std::pair<std::string, Operation>> operations{
            {"noteSetup", &TmInstrumentBase::noteSetup},
            {"noteTeardown", &TmInstrumentBase::noteTeardown},
            {"noteOn", &TmInstrumentBase::noteOn},
            {"noteOff", &TmInstrumentBase::noteOff},
            {"valueChange", &TmInstrumentBase::valueChange},
            {"reset", &TmInstrumentBase::reset}};
        TmInstrumentEvent event;
        event.instrumentName = name;
        for (const auto& [known, call] : operations)
            if (known == operation) return (found->*call)(event);
        throw py::value_error(operation);
    });
}

std::ostringstream& captured() {
    static std::ostringstream stream;
    return stream;
}

/// The loggers and the warning stream write into one text until `stopCapture`.
void startCapture() {
    captured().str("");
    (void)Tumbra::Logging::destroy();
    Tumbra::setLoggingOutStream(&captured());
    Tumbra::setLoggingErrorStream(&captured());
    (void)Tumbra::Logging::init();
}

std::string stopCapture() {
    (void)Tumbra::Logging::destroy();
    Tumbra::setLoggingOutStream(&std::cout);
    Tumbra::setLoggingErrorStream(&std::cerr);
    (void)Tumbra::Logging::init();
    return captured().str();
}

/// A solver with a chain of markers, as the sample host builds it: each the
/// child of the one before and a member of the solver, masses connected.
std::vector<Tumbra::ecs::entity> buildChain() {
    using Tumbra::ecs::entity;
    std::vector<entity> chain{TmSceneCreate(TmArchetype::kSolver, "solver", Tumbra::ecs::null)};
    for (const char* name : {"hip", "spine", "head"}) {
        const entity marker = TmSceneCreate(TmArchetype::kMarker, name, chain.back());
        if (TmSceneSetParent(marker, chain.back()) != TmStatus::kSuccess ||
            TmSceneAssign(marker, chain.front()) != TmStatus::kSuccess)
            throw std::runtime_error(std::string("could not add ") + name);
        if (chain.size() > 1 &&
            TmSceneConnect(chain.back(), "mass", marker, "mass") != TmStatus::kSuccess)
            throw std::runtime_error(std::string("could not connect ") + name);
        chain.push_back(marker);
    }
    return chain;
}

/// Calls of the installed host interface from native code.
void defineHostProbes(py::module_& module) {
    using Tumbra::ecs::entity;
    using Tumbra::Host::getInterface;
    module.def("hostName", [] { return getInterface()->getName(); });
    module.def("hostPlay", [] { getInterface()->play(); });
    module.def("hostFlush", [] { return getInterface()->flush(); });
    module.def("hostSaveScene",
               [](const std::string& path) { return getInterface()->saveScene(path); });
    module.def("hostCreate", [](TmArchetype arch, const std::string& name) {
        return getInterface()->create(arch, name, Tumbra::ecs::null);
    });
    module.def("hostRequestFile", [](bool existing) {
        std::string path;
        const TmStatus status = getInterface()->requestFile(path, existing);
        return py::make_tuple(status, path);
    });
    module.def("nextFrame", &TmMainNextFrame);
    module.def("buildChain", &buildChain);
    module.def("select", [](entity e) { return Tumbra::Scene::select(e, false); });
    module.def("exportedSelect", [](entity e) { return TmSelect(e, false); });
    module.def("isInitialised", [](entity e) { return TmSceneIsInitialised(e); });
}

/// The engine's side of the component classes' views.
void defineSingletonProbes(py::module_& module) {
    module.def("liveScrubbing", [] { return TmGlobals->get<TmLiveManipulator>().isScrubbing; });
    module.def("setLiveTick",
               [](std::int32_t tick) { TmGlobals->get<TmLiveManipulator>().tick = tick; });
    module.def("displayStyle", [] {
        return static_cast<int>(TmGlobals->get<TmRenderStateComponent>().displayStyle);
    });
    module.def("contextState",
               [] { return static_cast<std::uint32_t>(TmGlobals->get<TmContext>().state); });
    // Points the 1x icon atlas at a handle of its own, or at none.
    module.def("setIconHandle", [](bool set) {
        static int texture = 0;
        TmGlobals->get<_TmTextures>().Icon1x.handle = set ? &texture : nullptr;
    });
    // The Live Mode event queue, each event tagged by its first word.
    module.def("queueLiveEvents", [](const std::vector<std::uint64_t>& tags) {
        auto& events = TmGlobals->get<TmLiveManipulator>().events;
        for (const std::uint64_t tag : tags) events.push_back(TmLiveEventComponent{{tag}});
    });
    module.def("liveEventTags", [] {
        std::vector<std::uint64_t> tags;
        for (const auto& event : TmGlobals->get<TmLiveManipulator>().events)
            tags.push_back(event.data[0]);
        return tags;
    });
    module.def("clearLiveEvents", [] { TmGlobals->get<TmLiveManipulator>().events.clear(); });
    // An entity carrying a live event of its own, as registry.has sees it.
    module.def("carryLiveEvent",
               [](Tumbra::ecs::entity e) { TmRegistry.emplace<TmLiveEventComponent>(e); });
}

/// Shape descriptions, which only native code makes.
void definePhysicsProbes(py::module_& module) {
    module.def("sphereDescription",
               [](double radius) -> std::unique_ptr<TmPhysicsGeometryDescription> {
                   return std::make_unique<TmPhysicsSphereDescription>(radius);
               });
    module.def(
        "boxDescription",
        [](const Tumbra::Math::Vector3d& extents) -> std::unique_ptr<TmPhysicsGeometryDescription> {
            return std::make_unique<TmPhysicsBoxDescription>(extents);
        });
}

PyObject* initTesting() {
    static py::module_::module_def definition;
    try {
        py::module_ module =
            py::module_::create_extension_module("tumbra_testing", nullptr, &definition);
        defineCasterProbes(module);
        defineEngineProbes(module);
        module.def("emit", &emit);
        defineInstrumentProbes(module);
        module.def("startCapture", &startCapture);
        module.def("stopCapture", &stopCapture);
        defineHostProbes(module);
        defineSingletonProbes(module);
        definePhysicsProbes(module);
        defineRendererProbes(module);
        defineBindingProbes(module);
        defineCharacterProbes(module);
        defineLayoutProbes(module);
        return module.release().ptr();
    } catch (py::error_already_set& error) {
        error.restore();
    } catch (const std::exception& error) {
        PyErr_SetString(PyExc_ImportError, error.what());
    }
    return nullptr;
}

}  // namespace

void registerTestingModule() {
    Tumbra::PythonEmbedded::appendBuiltin("tumbra_testing", &initTesting);
}
