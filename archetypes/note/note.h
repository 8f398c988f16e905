#pragma once

#include "core/components/children_component.h"
#include "core/components/color_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/kinematic_component.h"
#include "core/components/note_component.h"
#include "core/components/parent_component.h"
#include "core/components/physics_lifecycle.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/rigid_state_component.h"
#include "core/components/scale_component.h"
#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A note of a simulation clip: an interval of frames that drives an
/// instrument, and a small kinematic, non-colliding sphere that instruments
/// attach joints to.
class TmNote final
    : public TmArchetypeOf<TmArchetype::kNote, TmParentComponent, TmChildrenComponent,
                           TmNoteComponent, TmColorComponent, TmSceneComponent, TmRestComponent,
                           TmRigidComponent, TmRigidStateComponent, TmKinematicComponent,
                           TmGeometryDescriptionComponent, TmScaleComponent,
                           TmPhysicsNotInitialised, TmPhysicsNotDestroyed,
                           TmClipMembershipComponent> {
    using Base =
        TmArchetypeOf<TmArchetype::kNote, TmParentComponent, TmChildrenComponent, TmNoteComponent,
                      TmColorComponent, TmSceneComponent, TmRestComponent, TmRigidComponent,
                      TmRigidStateComponent, TmKinematicComponent, TmGeometryDescriptionComponent,
                      TmScaleComponent, TmPhysicsNotInitialised, TmPhysicsNotDestroyed,
                      TmClipMembershipComponent>;

public:
    /// The components above, the body kinematic and not colliding, the shape
    /// a sphere of radius 1, then its end-effector record and joint slot
    /// (NotePhysics).
    ecs::entity create(const std::string& name) const override;
    /// For "startState": the note's properties into its TmNoteComponent
    /// (whether enabled or not; "color" is not read); stores 0, kSuccess.
    /// kIgnored for any other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
};

}  // namespace Tumbra
