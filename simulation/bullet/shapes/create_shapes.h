#pragma once

#include <memory>
#include <span>

#include "core/components/geometry_description_component.h"
#include "core/components/rigid_component.h"
#include "core/components/scale_component.h"
#include "core/ecs/entity.h"
#include "simulation/bullet/shapes/shape_list.h"
#include "simulation/cooking/cooked_convex_mesh.h"

namespace Tumbra::geometry {

/// What a body's shapes are made from.
struct ShapeSource {
    ecs::entity entity{ecs::null};  ///< named in messages
    const TmGeometryDescriptionComponent& description;
    const TmScaleComponent& scale;
    std::span<const ConvexMesh> convexMeshes;  ///< the cooked pieces, in piece order
    const TmRigidComponent& rigid;
    bool note = false;  ///< rays never hit a note's shapes
};

/// The shapes of a body at scene scale `s` (physics units per scene unit):
/// the primary shape by the description's `type` (box, sphere, capsule or
/// cylinder as a capsule along X, one convex shape per piece that is not hard
/// for a mesh or tapered capsule, or a plane), made with `material`; then one
/// convex shape per hard piece, made with the default material. Every shape
/// gets the description's offset and rotation as local pose (not for mesh
/// and tapered-capsule types), its contact offset (tolerance length ×
/// thickness, divided by s when `useSceneScaleForThickness`) and its filter
/// words. A shape that cannot be made (a size that is not a number above 0)
/// is left out with a warning; the list may be empty.
Physics::ShapeList createShapes(const ShapeSource& source,
                                const std::shared_ptr<const Physics::Material>& material, float s);

/// A shape's contact offset (physics units): the tolerance length times the
/// thickness, divided by s when `useSceneScaleForThickness`.
float contactOffset(const TmRigidComponent& rigid, float s);

/// createShapes of the entity's TmGeometryDescriptionComponent, TmScaleComponent,
/// list of ConvexMesh (none when it has no list) and TmRigidComponent.
Physics::ShapeList createShapes(ecs::entity entity,
                                const std::shared_ptr<const Physics::Material>& material, float s);

}  // namespace Tumbra::geometry
