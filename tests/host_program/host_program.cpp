// Drives the library through its exports as a host application would, from
// start-up to shutdown in one process, and checks what it answers. The one
// argument is a folder for the files it writes.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "checks.h"
#include "core/api/commands.h"
#include "core/api/context.h"
#include "core/api/dot.h"
#include "core/api/hierarchy.h"
#include "core/api/host.h"
#include "core/api/interface.h"
#include "core/api/lifecycle.h"
#include "core/api/properties.h"
#include "core/api/report.h"
#include "core/api/scene.h"
#include "core/api/scene_states.h"
#include "core/api/selection.h"
#include "core/api/serialise.h"

using HostProgram::check;
using Tumbra::ecs::entity;

namespace {

constexpr const char* kVersion = "2026.03.11";

/// A host that counts the frames the library flushes; every other hook keeps
/// its default.
class CountingHost : public Tumbra::Host::Interface {
public:
    std::string getName() override { return "Host program"; }
    TmStatus flush() override {
        ++flushes;
        return TmStatus::kSuccess;
    }

    int flushes = 0;
};

CountingHost gHost;

/// The scene the program builds: a solver with a chain of three markers.
struct Chain {
    entity solver{Tumbra::ecs::null};
    std::vector<entity> markers;
};

void startUp() {
    check(TmVersionString() == kVersion, "the version before start-up");
    check(TmInit(&gHost, TmContextState::kIdle) == TmStatus::kSuccess, "start-up");
    check(TmGetHostInterface() == &gHost, "the host's own interface is current");
    check(TmGetContextState() == TmContextState::kIdle, "the context state after start-up");
    check(TmPreInitPythonArgv({"host"}) == TmStatus::kFailure, "Python arguments after start-up");
    check(!TmUIIsAnyItemHovered(), "no interface item hovered");
    check(TmUIGetMouseCursor() == 0, "the arrow cursor");
}

void defaultEntities() {
    const entity scene = TmSceneGetDefault(TmDefault::kScene);
    check(TmGetCurrentScene() == scene, "the default scene is current");
    check(TmIsArchetype(scene, TmArchetype::kSolver), "the default scene is a solver");
    check(TmSceneIsDefault(scene), "the default scene is a default");
    check(TmSceneGetName(TmSceneGetDefault(TmDefault::kTime)) == "defaultTime",
          "the default time's name");
    check(TmSceneLs(TmArchetype::kCamera, true).size() == 4, "four default cameras");
    check(TmSceneLs(TmArchetype::kCamera, false).empty(), "no cameras but defaults");
}

Chain createChain() {
    Chain chain;
    chain.solver = TmSceneCreate(TmArchetype::kSolver, "solver", Tumbra::ecs::null);
    check(TmGetArchetypeName(chain.solver) == "tmSolver", "the solver's archetype name");
    for (const char* name : {"hip", "spine", "head"}) {
        const entity marker = TmSceneCreate(TmArchetype::kMarker, name, chain.solver);
        check(TmSceneGetName(marker) == name, std::string("the marker's name ") + name);
        chain.markers.push_back(marker);
    }
    check(TmSceneGetName(TmSceneCreate(TmArchetype::kMarker, "hip", Tumbra::ecs::null)) == "hip0",
          "a taken name gets a number");
    check(TmSceneFindByName("spine", TmArchetype::kMarker) == chain.markers[1],
          "finding a marker by name");
    return chain;
}

void membership(const Chain& chain) {
    for (entity marker : chain.markers)
        check(TmSceneAssign(marker, chain.solver) == TmStatus::kSuccess, "assigning a marker");
    check(TmSceneFindMembers(chain.solver, TmArchetype::kMarker, false) == chain.markers,
          "the solver's markers");
    check(TmSceneIsMemberOf(chain.markers[2], chain.solver), "membership");
    check(TmSceneGetScenes(chain.markers[0]) == std::vector<entity>{chain.solver},
          "the marker's scenes");
    // The scene file reads a member's rest matrix from its solver's frame
    // buffers, which a solver made here does not have yet: the markers leave
    // it again before the file is written.
    for (entity marker : chain.markers)
        check(TmSceneUnassign(marker, chain.solver) == TmStatus::kSuccess, "unassigning a marker");
    check(TmSceneFindMembers(chain.solver, TmArchetype::kMarker, false).empty(), "no members left");
}

void properties(const Chain& chain) {
    Tumbra::Host::Interface* host = TmGetHostInterface();
    const entity hip = chain.markers[0];
    check(TmPropertyHas(hip, "mass"), "a marker has a mass");
    check(!TmPropertyHas(hip, "no such property"), "no unknown property");
    check(host->getScalar(hip, "mass") == 1.0, "the default mass");
    check(host->setScalar(hip, "mass", 2.5, false) == TmStatus::kSuccess, "setting the mass");
    check(host->getScalar(hip, "mass") == 2.5, "the mass set");
    check(host->setField(hip, "shapeType", "Capsule", false) == TmStatus::kSuccess,
          "setting a field");
    check(host->getEnum(hip, "shapeType") == TmToEnum(hip, "shapeType", "Capsule"),
          "the field set");
}

void connections(const Chain& chain) {
    for (std::size_t i = 1; i < chain.markers.size(); ++i) {
        check(TmSceneConnect(chain.markers[i - 1], "mass", chain.markers[i], "mass") ==
                  TmStatus::kSuccess,
              "connecting the masses along the chain");
    }
    check(TmSceneGetIncoming(chain.markers[1], "mass").size() == 1, "one incoming connection");
    check(TmPropertyGetIncoming(chain.markers[1], "mass").size() == 1, "one incoming edge");
    check(TmPropertyIsDirty(chain.markers[2], "mass"), "a connected input is dirty");
    // A marker computes nothing of its own yet, so no value moves down the chain.
    check(TmGetHostInterface()->getScalar(chain.markers[2], "mass") == 1.0, "reading evaluates");
    check(!TmPropertyIsDirty(chain.markers[2], "mass"), "an evaluated input is clean");
    check(TmSceneConnect(chain.markers[2], "mass", chain.markers[0], "mass") != TmStatus::kSuccess,
          "a cycle is refused");
}

void parenting(const Chain& chain) {
    const entity hip = chain.markers[0];
    const entity head = chain.markers[2];
    check(TmSceneIsRoot(hip), "a new marker is a root");
    for (std::size_t i = 1; i < chain.markers.size(); ++i)
        check(TmSceneSetParent(chain.markers[i], chain.markers[i - 1]) == TmStatus::kSuccess,
              "parenting");
    check(TmSceneGetParent(head) == chain.markers[1], "the head's parent");
    check(TmSceneGetChildren(hip) == std::vector<entity>{chain.markers[1]}, "the hip's children");
    check(TmSceneGetRoot(head) == hip, "the chain's root");
    check(TmSceneIsRoot(hip) && !TmSceneIsRoot(head), "only the hip is a root");
    check(TmSceneSetParent(hip, head) != TmStatus::kSuccess, "an entity is not its own ancestor");
    check(TmSceneGetParent(hip) == Tumbra::ecs::null, "a refused parent changes nothing");
    check(TmSceneGetPath(head) == "/head", "a path the host never set");
}

void selecting(const Chain& chain) {
    check(TmSelect(chain.markers[0], false) == TmStatus::kSuccess, "selecting");
    check(TmSelect(chain.markers[2], true) == TmStatus::kSuccess, "adding to the selection");
    check(TmSceneGetSelection(TmArchetype::kMarker) ==
              std::vector<entity>{chain.markers[0], chain.markers[2]},
          "the selection");
    check(TmSceneGetSelectionState(chain.markers[2]) == TmSelectionState::kLead,
          "the last selected leads");
    check(TmSceneGetSelectionState(chain.markers[0]) == TmSelectionState::kActive,
          "the first stays active");
    check(TmSceneGetSelectionState(chain.markers[1]) == TmSelectionState::kActiveChild,
          "a selected marker's child");
    check(TmDeselect(chain.markers[0]) == TmStatus::kSuccess, "deselecting");
    check(TmSceneSetSelection({chain.markers[1]}) == TmStatus::kSuccess, "setting the selection");
    check(TmSceneGetSelection(TmArchetype::kAny) == std::vector<entity>{chain.markers[1]},
          "the selection set");
    check(TmDeselectAll() == TmStatus::kSuccess && TmSceneGetSelection(TmArchetype::kAny).empty(),
          "deselecting all");
}

/// Removes, restores and destroys an entity of its own, apart from the chain.
void removal() {
    const entity extra = TmSceneCreate(TmArchetype::kMarker, "extra", Tumbra::ecs::null);
    check(TmSceneValid(extra) && !TmSceneInvalid(extra), "a new entity is valid");
    check(TmSceneRemove(extra) == TmStatus::kSuccess, "removing");
    check(TmSceneRemoved(extra) && TmSceneInvalid(extra) && !TmSceneValid(extra),
          "removed and invalid");
    check(TmSceneUnremove(extra) == TmStatus::kSuccess && TmSceneValid(extra), "restoring");
    check(TmSceneSetEnabled(extra, false) == TmStatus::kSuccess, "disabling");
    check(TmSceneDisabled(extra) && TmSceneIsDisabled(extra) && !TmSceneIsEnabled(extra),
          "disabled");
    check(TmSceneDestroy(extra) == TmStatus::kSuccess, "destroying");
    check(TmSceneInvalid(extra) && !TmSceneValid(extra), "a destroyed entity is invalid");
    check(TmSceneGetName(extra) == "<Missing TmNameComponent>", "the name of a destroyed entity");
    check(TmSceneGetPath(extra) == "<Missing TmNameComponent>", "the path of a destroyed entity");
    check(TmSceneFindByName("extra", TmArchetype::kAny) == Tumbra::ecs::null, "its name is free");
}

void frames() {
    check(TmMainNextFrame() == TmStatus::kSuccess && gHost.flushes == 1,
          "a frame flushes the host");
    check(TmTick() == TmStatus::kSuccess && gHost.flushes == 2, "a tick is a frame");
}

/// True when the file's text holds the piece.
bool fileHolds(const std::filesystem::path& path, const std::string& piece) {
    std::ifstream file(path);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return text.find(piece) != std::string::npos;
}

void files(const std::filesystem::path& output) {
    check(TmSerialiseIsAlive(TmSceneGetDefault(TmDefault::kTime)), "the default time is written");
    const std::string document = TmSerialiseToJson(false, false, false);
    check(document.find("\"schema\": \"tumbra-1.0\"") != std::string::npos,
          "the scene file's schema");
    check(document.find("\"value\": \"defaultTime\"") != std::string::npos,
          "the scene file names the time");
    std::ofstream(output / "scene.json") << document;

    check(TmSceneToDot(output / "dependencies.dot", TmGraphType::kDependencyGraph) ==
              TmStatus::kSuccess,
          "the dependency graph as DOT");
    check(fileHolds(output / "dependencies.dot", "digraph"), "the dependency graph's file");
    check(TmSceneToDot(output / "scenegraph.dot", TmGraphType::kSceneGraph) == TmStatus::kSuccess,
          "the scene graph as DOT");
    check(fileHolds(output / "scenegraph.dot", "[label=\"spine\""),
          "the scene graph's file names the markers");
    check(TmSceneToDot(output / "no such folder" / "graph.dot", TmGraphType::kSceneGraph) ==
              TmStatus::kFailure,
          "a file that cannot be written");

    check(TmReport().find("\"version\": 20260311") != std::string::npos, "the report");
}

void commands() {
    check(TmExecuteCommand("nobody listens") == TmStatus::kSuccess, "a command without handler");
    check(TmEnqueueCommand("nobody listens") == TmStatus::kSuccess,
          "a queued command without handler");
}

void shutDown() {
    check(TmDestroy() == TmStatus::kSuccess, "shutdown");
    check(TmVersionString() == kVersion, "the version after shutdown");
    check(TmInit(nullptr, TmContextState::kIdle) == TmStatus::kFailure, "no second start-up");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output folder>\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output);

    startUp();
    defaultEntities();
    const Chain chain = createChain();
    properties(chain);
    membership(chain);
    connections(chain);
    parenting(chain);
    selecting(chain);
    removal();
    frames();
    files(output);
    commands();
    shutDown();

    const int failed = HostProgram::failures();
    std::cerr << "failed checks: " << failed << '\n';
    return failed == 0 ? 0 : 1;
}
