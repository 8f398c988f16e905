#include "render/backend/immediate/builtin_meshes.h"

#include <array>
#include <cmath>
#include <exception>
#include <ostream>

#include "core/debug/assert.h"
#include "core/logging/output_streams.h"
#include "geometry/cube.h"
#include "geometry/human.h"
#include "geometry/revolution.h"
#include "geometry/sphere.h"
#include "render/backend/backend_state.h"
#include "render/backend/frame.h"
#include "render/backend/meshes.h"
#include "render/backend/render_target.h"

namespace Tumbra::Renderer3D::Immediate {

namespace {

using Type = RenderItem::PrimitiveType;
using Geometry::ProfileRing;

constexpr std::size_t kMeshCount = static_cast<std::size_t>(BuiltInMesh::kCount);
constexpr unsigned kSegments = 32;

BuiltIns& builtIns() {
    return Backend::backendState().builtIns;
}

/// Appends b to a, its indices moved past a's vertices.
void append(TmMeshComponent& a, const TmMeshComponent& b) {
    const auto base = static_cast<std::uint32_t>(a.vertices.size());
    a.vertices.insert(a.vertices.end(), b.vertices.begin(), b.vertices.end());
    a.normals.insert(a.normals.end(), b.normals.begin(), b.normals.end());
    for (std::uint32_t i : b.indices) a.indices.push_back(base + i);
}

TmMeshComponent cylinder() {
    TmMeshComponent mesh = Geometry::revolveSolid({{-1, 0, -1, 0}, {-1, 1, -1, 0}}, kSegments);
    append(mesh, Geometry::revolveSolid({{-1, 1, 0, 1}, {1, 1, 0, 1}}, kSegments));
    append(mesh, Geometry::revolveSolid({{1, 1, 1, 0}, {1, 0, 1, 0}}, kSegments));
    return mesh;
}

/// The side of the cone: the radius falls from 1 to 0 over a length of 2,
/// so the outward normal is (1, 2) / sqrt(5) in the (X, radial) plane.
std::vector<ProfileRing> coneSide() {
    const double nx = 1.0 / std::sqrt(5.0);
    return {{-1, 1, nx, 2 * nx}, {1, 0, nx, 2 * nx}};
}

TmMeshComponent cone() {
    TmMeshComponent mesh = Geometry::revolveSolid({{-1, 0, -1, 0}, {-1, 1, -1, 0}}, kSegments);
    append(mesh, Geometry::revolveSolid(coneSide(), kSegments));
    return mesh;
}

TmMeshComponent make(BuiltInMesh mesh) {
    switch (mesh) {
    case BuiltInMesh::kBoxSolid:
        return Geometry::Cube3DSolid();
    case BuiltInMesh::kBoxWire:
        return Geometry::Cube3DWireframe();
    case BuiltInMesh::kSphereSolid:
        return Geometry::Sphere3DSolid(16, 16);
    case BuiltInMesh::kSphereWire:
        return Geometry::Sphere3DWireframe(8, 16);
    case BuiltInMesh::kCylinderSolid:
        return cylinder();
    case BuiltInMesh::kCircleWire:
        return Geometry::revolveWireframe({{0, 1, 0, 1}}, kSegments);
    case BuiltInMesh::kDiscSolid:
        return Geometry::revolveSolid({{0, 1, 1, 0}, {0, 0, 1, 0}}, kSegments);
    case BuiltInMesh::kHumanSolid:
        return Geometry::Human();
    case BuiltInMesh::kConeSolid:
        return cone();
    case BuiltInMesh::kConeWire:
        return Geometry::revolveWireframe(coneSide(), kSegments);
    case BuiltInMesh::kCount:
        break;
    }
    TM_ASSERT(false, "every built-in mesh has a maker");
    return {};
}

/// Position, normal, and the normal as both smooth normals.
VertexBufferData vertexDataOf(const TmMeshComponent& mesh) {
    VertexBufferData data;
    data.indices = mesh.indices;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Math::Vector3f p(mesh.vertices[i]);
        const Math::Vector3f n =
            i < mesh.normals.size() ? Math::Vector3f(mesh.normals[i]) : Math::Vector3f(0.0f);
        data.vertices.push_back(
            {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {n.x, n.y, n.z}, {n.x, n.y, n.z}});
    }
    return data;
}

void store(BuiltInMesh mesh, bool shared) {
    VertexBufferData data;
    try {
        data = vertexDataOf(make(mesh));
    } catch (const std::exception& error) {
        getLoggingErrorStream() << "Immediate: no built-in mesh " << int(mesh) << ": "
                                << error.what() << '\n';
        return;
    }
    int& index = builtIns().indices[static_cast<std::size_t>(mesh)];
    Backend::storeDetachedMesh(index, data);
    if (!shared || isWire(mesh) || index < 0) return;
    int sharedIndex = index;
    Backend::storeSharedMesh(sharedIndex, data);
    TM_ASSERT(sharedIndex == index, "a built-in mesh has one index in both sets");
}

}  // namespace

bool isWire(BuiltInMesh mesh) {
    return mesh == BuiltInMesh::kBoxWire || mesh == BuiltInMesh::kSphereWire ||
           mesh == BuiltInMesh::kCircleWire || mesh == BuiltInMesh::kConeWire;
}

int builtInMeshIndex(BuiltInMesh mesh) {
    const BuiltIns& stored = builtIns();
    return stored.stored ? stored.indices[static_cast<std::size_t>(mesh)] : -1;
}

std::optional<BuiltInMesh> builtInMeshOf(RenderItem::PrimitiveType type) {
    switch (type) {
    case Type::kBoxWire:
        return BuiltInMesh::kBoxWire;
    case Type::kBoxFilled:
    case Type::kBoxOutline:
    case Type::kBoxShaded:
        return BuiltInMesh::kBoxSolid;
    case Type::kCylinderFilled:
    case Type::kCylinderOutline:
    case Type::kCylinderShaded:
        return BuiltInMesh::kCylinderSolid;
    case Type::kCircleWire:
        return BuiltInMesh::kCircleWire;
    case Type::kCircleFilled:
        return BuiltInMesh::kDiscSolid;
    case Type::kSphereWire:
        return BuiltInMesh::kSphereWire;
    case Type::kSphereFilled:
    case Type::kSphereOutline:
    case Type::kSphereShaded:
        return BuiltInMesh::kSphereSolid;
    case Type::kConeWire:
        return BuiltInMesh::kConeWire;
    case Type::kConeFilled:
    case Type::kConeOutline:
    case Type::kConeShaded:
        return BuiltInMesh::kConeSolid;
    case Type::kHuman:
        return BuiltInMesh::kHumanSolid;
    default:
        return std::nullopt;
    }
}

void ensureBuiltInMeshes() {
    const auto api = *Backend::getAPI();
    BuiltIns& meshes = builtIns();
    if (meshes.stored || !Backend::isDrawingApi(api) || !Backend::isInitialised()) return;
    meshes.stored = true;
    for (std::size_t mesh = 0; mesh < kMeshCount; ++mesh)
        store(static_cast<BuiltInMesh>(mesh), api == TmRenderStateComponent::DrawAPI::kOpenGL4);
}

void resolveBuiltInMeshes(std::vector<RenderItem>& items) {
    for (RenderItem& item : items)
        if (item.meshIndex < 0)
            if (const std::optional<BuiltInMesh> mesh = builtInMeshOf(item.primitiveType))
                item.meshIndex = builtInMeshIndex(*mesh);
}

}  // namespace Tumbra::Renderer3D::Immediate
