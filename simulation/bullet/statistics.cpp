#include "simulation/queries/statistics.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "core/context/entity_names.h"
#include "core/context/registry.h"
#include "core/context/telemetry.h"
#include "core/shared/archetype_component.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/handles/held.h"
#include "simulation/handles/live_counts.h"
#include "simulation/handles/slots.h"
#include "simulation/world/physx_system.h"

namespace Tumbra::PhysXSystem {

namespace {

constexpr const char* kTop = ".--------------------------------------------------------------\n";
constexpr const char* kRule = "|--------------------------------------------------------------\n";
constexpr const char* kHeader = "| Id         | Scene                     | Name                \n";
constexpr const char* kColumns =
    "|------------|---------------------------|---------------------\n";
constexpr const char* kBottom =
    "`----------------------------------------------------------------  ";

/// The solver's scene, or null.
const Physics::Scene* sceneOf(ecs::entity solver) {
    return Physics::held<Physics::SceneSlot>(solver);
}

/// The entity's name; "<None>" for one that is not alive or has none.
std::string nameOf(ecs::entity entity) {
    if (!TmRegistry.valid(entity) || !TmRegistry.all_of<TmNameComponent>(entity)) return "<None>";
    return TmName(entity);
}

void appendCount(std::string& text, const char* label, std::int32_t count) {
    text += label;
    text += std::to_string(count);
    text += '\n';
}

/// One row per body: its entity, the solver's name and the entity's name.
void appendBodies(std::string& text, const Physics::Scene& scene, const std::string& solver) {
    for (const Physics::Body* body : scene.bodies())
        text += fmt::format("| {:<10} | {:<25} | {}\n", ecs::to_integral(body->entity()), solver,
                            nameOf(body->entity()));
}

}  // namespace

void gatherStatistics(ecs::entity solver) {
    const Physics::Scene* scene = sceneOf(solver);
    if (!scene) return;
    TmTelemetry& telemetry = TmGlobals->get<TmTelemetry>();
    Telemetry::record(telemetry.rigidCount, scene->dynamicBodies() + scene->staticBodies());
    Telemetry::record(telemetry.constraintCount, scene->joints());
    Telemetry::record(telemetry.otherCount, Physics::liveCounts().scenes);
}

TmStatus reportStatistics(ecs::entity solver) {
    const Physics::Scene* scene = sceneOf(solver);
    if (!scene) return TmStatus::kUninitialised;
    if (scene->bodies().empty()) return TmStatus::kIgnored;
    const std::string name = nameOf(solver);
    const Physics::LiveCounts& counts = Physics::liveCounts();
    std::string text = "\n";
    text += kTop;
    text += "| " + name + "                                          \n";
    text += kRule;
    text += kHeader;
    text += kColumns;
    appendBodies(text, *scene, name);
    text += kRule;
    text += "| Scene Statistics\n";
    text += kRule;
    appendCount(text, "| Number of dynamic actors: ", scene->dynamicBodies());
    appendCount(text, "| Number of static actors: ", scene->staticBodies());
    appendCount(text, "| Number of constraints: ", scene->joints());
    appendCount(text, "| Number of articulations: ", 0);
    text += kRule;
    text += "| Global Statistics\n";
    text += kRule;
    appendCount(text, "| Number of scenes: ", counts.scenes);
    appendCount(text, "| Number of shapes: ", counts.shapes);
    appendCount(text, "| Number of materials: ", counts.materials);
    appendCount(text, "| Number of triangle meshes: ", counts.triangleMeshes);
    appendCount(text, "| Number of convex meshes: ", counts.convexMeshes);
    text += kBottom;
    logger().debug("{}", text);
    return TmStatus::kSuccess;
}

std::string peek() {
    const Physics::LiveCounts& counts = Physics::liveCounts();
    std::string text = "Tumbra Peek Solver\n";
    appendCount(text, "- Number of scenes: ", counts.scenes);
    appendCount(text, "- Number of shapes: ", counts.shapes);
    appendCount(text, "- Number of materials: ", counts.materials);
    text += "- Number of convex meshes: " + std::to_string(counts.convexMeshes);
    TmRegistry.storage<Physics::SceneSlot>().each(
        [&](ecs::entity solver, const Physics::SceneSlot& slot) {
            if (!slot) return;
            text += "\n- scene[" + std::to_string(ecs::to_integral(solver)) + "]\n";
            appendCount(text, "  - Number of dynamic actors: ", slot->dynamicBodies());
            appendCount(text, "  - Number of static actors: ", slot->staticBodies());
            text += "  - Number of constraints: " + std::to_string(slot->joints());
        });
    return text;
}

}  // namespace Tumbra::PhysXSystem
