#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "render/backend/render_item.h"

// The meshes of the immediate-mode primitives. Each has one mesh index that
// names it in both sets of meshes: the stand-alone meshes, from which the
// instanced passes draw, and (the solid ones, on the OpenGL 4 path) the
// shared buffer, from which the lit and outline passes draw. They are stored
// before any other mesh, so that the index is free in both sets.
namespace Tumbra::Renderer3D::Immediate {

enum class BuiltInMesh : std::uint8_t {
    kBoxSolid,       ///< the cube from -1 to 1
    kBoxWire,        ///< its twelve edges
    kSphereSolid,    ///< the unit sphere
    kSphereWire,     ///< its rings and meridians
    kCylinderSolid,  ///< radius 1 about X, from x = -1 to 1, capped
    kCircleWire,     ///< the unit circle in the YZ plane
    kDiscSolid,      ///< the unit disc in the YZ plane, facing +X
    kHumanSolid,     ///< the stock human
    kConeWire,       ///< the base ring and meridians of the solid cone
    kConeSolid,      ///< base of radius 1 at x = -1, apex at x = 1, capped
    kCount,
};

/// Whether the mesh is lines (wireframe), not triangles.
bool isWire(BuiltInMesh mesh);

/// The mesh index of a built-in mesh, or -1 while it is not stored.
int builtInMeshIndex(BuiltInMesh mesh);

/// The built-in mesh a primitive type draws, or none (kNone, the wire cylinder).
std::optional<BuiltInMesh> builtInMeshOf(RenderItem::PrimitiveType type);

/// When the DrawAPI draws and the back end is initialised, stores every
/// built-in mesh not stored yet in this start of the back end. A mesh that
/// cannot be made (the stock human's resource missing) is left out with a
/// warning.
void ensureBuiltInMeshes();

/// Gives items of a built-in primitive type queued before its mesh was
/// stored (mesh index -1) that mesh.
void resolveBuiltInMeshes(std::vector<RenderItem>& items);

}  // namespace Tumbra::Renderer3D::Immediate
