#pragma once

#include <vector>

#include "core/components/children_component.h"
#include "core/components/color_component.h"
#include "core/components/contact_point_info.h"
#include "core/components/convex_mesh_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/field_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/hull_component.h"
#include "core/components/input_meshes.h"
#include "core/components/kinematic_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/mesh_component.h"
#include "core/components/parent_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/rigid_state_component.h"
#include "core/components/scale_component.h"
#include "core/components/transform_component.h"
#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A loose rigid body with a marker's body, shape and drawing components but
/// no joint, drive or settings of its own; whoever makes a piece fills them.
class TmPiece final
    : public TmArchetypeOf<
          TmArchetype::kPiece, TmParentComponent, TmChildrenComponent, TmKinematicComponent,
          TmTransformComponent, TmRestComponent, TmGeometryDescriptionComponent, TmScaleComponent,
          TmSceneComponent, TmGroupComponent, TmRigidComponent, std::vector<TmMeshComponent>,
          TmRigidStateComponent, TmColorComponent, std::vector<TmConvexMeshComponent>,
          std::vector<TmHullComponent>, TmFieldComponent, std::vector<TmContactPointInfo>,
          TmDrawableComponent, TmRenderDrawableComponent, TmDrawableChangedComponent,
          TmCookConvexMeshComponents> {
public:
    /// For "startState": stores 0, kSuccess; kIgnored for any other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
};

}  // namespace Tumbra
