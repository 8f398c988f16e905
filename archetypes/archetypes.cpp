#include "archetypes/archetypes.h"

#include "archetypes/camera/camera.h"
#include "archetypes/camera/viewport.h"
#include "archetypes/character/character.h"
#include "archetypes/cluster/cluster.h"
#include "archetypes/collision_group/collision_group.h"
#include "archetypes/common/schema_reads.h"
#include "archetypes/constraints/distance_constraint.h"
#include "archetypes/constraints/fixed_constraint.h"
#include "archetypes/constraints/pin_constraint.h"
#include "archetypes/end_effector/end_effector.h"
#include "archetypes/environment/environment.h"
#include "archetypes/group/group.h"
#include "archetypes/instrument/instrument.h"
#include "archetypes/marker/marker.h"
#include "archetypes/note/note.h"
#include "archetypes/piece/piece.h"
#include "archetypes/solver/solver.h"
#include "archetypes/timeline/animation_clip.h"
#include "archetypes/timeline/animation_track.h"
#include "archetypes/timeline/global_time.h"
#include "archetypes/timeline/simulation_clip.h"
#include "archetypes/timeline/simulation_track.h"
#include "core/context/registry.h"
#include "scene/archetype/archetype_registry.h"

namespace Tumbra::Archetypes {

namespace {

template <typename Object>
void add(TmArchetypeRegistry& registry) {
    auto* object = new Object();
    registry.add(object->getArchetype(), object);
}

}  // namespace

TmStatus init() {
    TmArchetypeRegistry& registry = TmGlobals->emplace<TmArchetypeRegistry>();
    add<TmInstrument>(registry);
    add<TmAnimationTrack>(registry);
    add<TmAnimationClip>(registry);
    add<TmCamera>(registry);
    add<TmCharacter>(registry);
    add<TmCluster>(registry);
    add<TmCollisionGroup>(registry);
    add<TmDistanceConstraint>(registry);
    add<TmEndEffector>(registry);
    add<TmFixedConstraint>(registry);
    add<TmGlobalTime>(registry);
    add<TmGroup>(registry);
    add<TmMarker>(registry);
    add<TmNote>(registry);
    add<TmPiece>(registry);
    add<TmEnvironment>(registry);
    add<TmPinConstraint>(registry);
    add<TmSimulationClip>(registry);
    add<TmSimulationTrack>(registry);
    add<TmSolver>(registry);
    add<TmViewport>(registry);
    // Each run says its replaced values anew.
    (void)TmGlobals->erase<TmSchemaReads>();
    TmGlobals->emplace<TmSchemaReads>();
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Archetypes
