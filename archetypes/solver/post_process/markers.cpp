#include <algorithm>
#include <limits>
#include <vector>

#include "archetypes/solver/post_process/members.h"
#include "archetypes/solver/post_process/post_process.h"
#include "archetypes/solver/post_process/tapered_capsule.h"
#include "core/components/change_flags.h"
#include "core/components/drawable_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/rigid_component.h"
#include "core/components/scale_component.h"
#include "core/context/registry.h"
#include "scene/connections/member_caches.h"
#include "scene/graph/dependency_graph.h"
#include "scene/properties/property_block.h"
#include "simulation/dispatch/physics_system.h"

namespace Tumbra::PostProcess {
namespace {

bool shapeChanged(ecs::entity marker) {
    return TmRegistry.get<TmMeshChangedComponent>(marker).physics;
}

/// Cooks the marker's pieces, rebuilds its body and lays out its field points.
void rebuild(ecs::entity marker, ecs::entity solver) {
    (void)PhysicsSystem::cookConvexMeshComponents(marker);  // always kSuccess
    (void)PhysicsSystem::updateRigid(marker, solver);       // always kSuccess
    // Cooking leaves the marker a list of convex meshes, empty or not.
    const auto& convexMeshes = TmRegistry.get<std::vector<TmConvexMeshComponent>>(marker);
    auto& field = TmRegistry.get<TmFieldComponent>(marker);
    field.points =
        fieldPoints(TmRegistry.get<TmGeometryDescriptionComponent>(marker),
                    TmRegistry.get<TmScaleComponent>(marker).matrix, field.centroids, convexMeshes);
    if (const TmProperty* geometry =
            TmRegistry.get<TmPropertyBlock>(marker).findProperty("outputGeometry"))
        TmGlobals->get<TmDependencyGraph>().setDirty(geometry->node);
    TmRegistry.patch<TmMeshChangedComponent>(
        marker, [](TmMeshChangedComponent& changed) { changed.physics = false; });
}

/// The ranges the display levels divide by: the largest friction and
/// restitution and the least and greatest mass of the dynamic markers drawn
/// by default or by mass.
struct DisplayRanges {
    float frictionMax = 0.0f;
    float restitutionMax = 0.0f;
    float massMin = std::numeric_limits<float>::max();
    float massMax = 0.0f;
};

DisplayRanges displayRanges(const std::vector<ecs::entity>& markers) {
    DisplayRanges ranges;
    for (const ecs::entity marker : markers) {
        const TmDisplayType type = TmRegistry.get<TmDrawableComponent>(marker).displayType;
        if (type != TmDisplayType::kDefault && type != TmDisplayType::kMass) continue;
        const auto& rigid = TmRegistry.get<TmRigidComponent>(marker);
        ranges.frictionMax = std::max(ranges.frictionMax, rigid.friction);
        ranges.restitutionMax = std::max(ranges.restitutionMax, rigid.restitution);
        if (rigid.kinematic) continue;
        ranges.massMin = std::min(ranges.massMin, rigid.mass);
        ranges.massMax = std::max(ranges.massMax, rigid.mass);
    }
    return ranges;
}

/// value / largest; 0 when the largest is 0 (nothing to compare with).
float level(float value, float largest) {
    return largest != 0.0f ? value / largest : 0.0f;
}

/// The mass's place in the range; the middle when all masses are one.
float massLevel(float mass, const DisplayRanges& ranges) {
    if (ranges.massMax == ranges.massMin) return 0.5f;
    return (mass - ranges.massMin) / (ranges.massMax - ranges.massMin);
}

void setDisplayLevels(ecs::entity marker, const DisplayRanges& ranges) {
    auto& rigid = TmRegistry.get<TmRigidComponent>(marker);
    rigid.displayFriction = level(rigid.friction, ranges.frictionMax);
    rigid.displayRestitution = level(rigid.restitution, ranges.restitutionMax);
    rigid.displayMass = rigid.kinematic ? 1.0f : massLevel(rigid.mass, ranges);
}

/// A marker outside any valid, enabled group collides by its own group.
void setUngroupedCollisionGroup(ecs::entity marker) {
    const TmGroupComponent* group = TmRegistry.try_get<TmGroupComponent>(marker);
    if (!group || isActiveGroup(group->entity)) return;
    const std::int32_t own = TmRegistry.get<TmMarkerUIComponent>(marker).collisionGroup;
    TmRegistry.get<TmRigidComponent>(marker).collisionGroup = own > 0 ? own : 0;
}

}  // namespace

void Markers(ecs::entity solver) {
    const std::vector<ecs::entity> markers = members(solver, TmArchetype::kMarker);
    for (const ecs::entity marker : markers)
        if (shapeChanged(marker) && TmRegistry.get<TmGeometryDescriptionComponent>(marker).type ==
                                        TmGeometryType::kTaperedCapsule)
            buildTaperedCapsule(marker);
    for (const ecs::entity marker : markers)
        if (shapeChanged(marker)) rebuild(marker, solver);

    const std::vector<ecs::entity> live = liveMembers(solver, TmArchetype::kMarker);
    const DisplayRanges ranges = displayRanges(live);
    for (const ecs::entity marker : live) {
        setDisplayLevels(marker, ranges);
        setUngroupedCollisionGroup(marker);
    }
}

}  // namespace Tumbra::PostProcess
