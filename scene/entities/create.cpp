#include "scene/entities/create.h"

#include <array>
#include <cstdint>

#include "core/context/initialised.h"
#include "core/context/registry.h"
#include "core/debug/assert.h"
#include "core/logging/output_streams.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/archetype_base.h"
#include "scene/archetype/archetype_registry.h"
#include "scene/connections/connections.h"
#include "scene/connections/membership.h"
#include "scene/entities/defaults.h"
#include "scene/entities/entity_printer.h"
#include "scene/entities/name_cache.h"
#include "scene/entities/names.h"
#include "scene/entities/scene_logger.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"
#include "scene/properties/property.h"
#include "scene/properties/property_block.h"

namespace Tumbra::Scene {

namespace {

/// The defaults every new solver takes as members, in order.
constexpr std::array kSolverMembers{
    TmDefault::kSimulationTrack, TmDefault::kSimulationClip, TmDefault::kAnimationTrack,
    TmDefault::kAnimationClip,   TmDefault::kInstrument,     TmDefault::kPerspectiveCamera,
    TmDefault::kLeftCamera,      TmDefault::kTopCamera,      TmDefault::kFrontCamera,
    TmDefault::kViewport1,       TmDefault::kViewport2,      TmDefault::kViewport3,
    TmDefault::kViewport4,
};

/// The entity's scene-graph node, kept on it as a plain 64-bit component; a
/// marker's node carries its "inputMatrix".
void addSceneGraphNode(ecs::entity entity, const TmPropertyBlock& block) {
    TmProperty* matrix =
        entity == TmArchetype::kMarker ? block.findProperty("inputMatrix") : nullptr;
    const std::uint64_t node = TmGlobals->get<TmSceneGraph>().addNode({entity, matrix});
    TmRegistry.emplace<std::uint64_t>(entity, node);
}

/// The edges from every property to the properties of the entity it affects.
void connectAffects(const std::string& name, const TmPropertyBlock& block) {
    TmDependencyGraph& graph = TmGlobals->get<TmDependencyGraph>();
    for (const auto& [propertyName, property] : block.properties()) {
        for (const std::string& affected : property->affects) {
            if (const TmProperty* target = block.findProperty(affected))
                TM_ASSERT(graph.connect(property->node, target->node, 1) != TmStatus::kFailure,
                          "the affects of a schema close no cycle");
            else if (affected != "currentState")
                logger().warn("\"{}.{}\" did not have a node", name, affected);
        }
    }
}

}  // namespace

ecs::entity create(TmArchetype archetype, const std::string& name, ecs::entity) {
    Context::requireInitialised("TmSceneCreate");
    const std::string unique = makeUniqueName(name);
    const TmArchetypeBase* object = TmGlobals->get<TmArchetypeRegistry>().get(archetype);
    if (!object) {
        *_TmWarning() << "Unknown archetype '" << static_cast<std::uint32_t>(archetype) << "'\n";
        return ecs::null;
    }
    const ecs::entity entity = object->create(unique);
    const TmPropertyBlock& block = TmRegistry.get<TmPropertyBlock>(entity);
    addSceneGraphNode(entity, block);
    connectAffects(unique, block);
    // A new entity has its schema's properties and nothing upstream of them.
    if (entity == (TmArchetype::kSolver | TmArchetype::kAnyClip))
        TM_ASSERT(connect(getDefault(TmDefault::kTime), "currentTime", entity, "currentTime") ==
                      TmStatus::kSuccess,
                  "a new solver or clip takes the global time");
    if (entity == TmArchetype::kSolver)
        for (const TmDefault slot : kSolverMembers)
            TM_ASSERT(assign(getDefault(slot), entity) == TmStatus::kSuccess,
                      "a new solver takes the default members");
    nameCache().emplace(entity, unique);
    logger().trace("'{}' was created", entity);
    return entity;
}

}  // namespace Tumbra::Scene
