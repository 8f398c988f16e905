#pragma once

#include "core/ecs/entity.h"

namespace Tumbra::PhysXSystem {

/// Cooks every convex piece of a marker (its list of TmMeshComponent) into its
/// lists of ConvexMesh, TmConvexMeshComponent and Tumbra::TmHullComponent,
/// which are emptied first and stay parallel (entry i of each from the i-th
/// piece that cooked; a piece that fails is left out). Each piece is cooked
/// from its vertices, or from its stored polygons when the description's
/// `cookInputGeometry` is off and the stored cook is complete. The marker's
/// Dish counts the pieces, keeps the last problem text (logged at error level
/// after each piece once set) and the time of the last piece.
void cookConvexMeshComponents(ecs::entity marker);

/// Cooks an environment's TmMeshComponent, scaled by its TmScaleComponent
/// value, into its TriangleMeshSlot (left as it was for fewer than 3 vertices,
/// null when cooking fails). Its Dish gets the time, a count of 1 and the
/// problem text, if any; nothing is logged here.
void cookTriangleMeshComponent(ecs::entity environment);

}  // namespace Tumbra::PhysXSystem
