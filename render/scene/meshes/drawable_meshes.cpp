#include "render/scene/meshes/drawable_meshes.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/change_flags.h"
#include "core/components/cluster_hull_component.h"
#include "core/components/cluster_pieces.h"
#include "core/components/convex_mesh_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/mesh_index_components.h"
#include "core/components/rigid_component.h"
#include "core/components/scale_component.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/logging/output_streams.h"
#include "core/math/rotation.h"
#include "core/options/option_cache.h"
#include "geometry/capsule.h"
#include "geometry/cube.h"
#include "geometry/hard_edges.h"
#include "geometry/sphere.h"
#include "render/backend/meshes.h"
#include "scene/connections/membership.h"
#include "scene/entities/entity_printer.h"

namespace Tumbra::Renderer3D {

namespace {

using Type = TmGeometryType;

/// The sphere generators run from pole to pole along X; the drawn sphere's
/// poles lie on Y.
const Math::Quaterniond kSphereTurn = Math::quaternion(0.0, 0.0, 0.7071, 0.7071);

/// Where the generators' unit shapes go: scaled per axis, then placed by the
/// shape's rotation and offset.
struct ShapeTransform {
    Math::Vector3d scale{1.0};
    Math::Quaterniond preRotation{1.0, 0.0, 0.0, 0.0};  ///< before the scale
    Math::Quaterniond rotation{1.0, 0.0, 0.0, 0.0};
    Math::Vector3d offset{0.0};
};

void transformInPlace(TmMeshComponent& mesh, const ShapeTransform& shape) {
    for (Math::Vector3d& v : mesh.vertices)
        v = shape.rotation * ((shape.preRotation * v) * shape.scale) + shape.offset;
    for (Math::Vector3d& n : mesh.normals) n = shape.rotation * (shape.preRotation * n);
}

void append(TmMeshComponent& mesh, const std::vector<Math::Vector3d>& vertices,
            const std::vector<Math::Vector3d>& normals, const std::vector<std::uint32_t>& indices) {
    const auto base = std::uint32_t(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), vertices.begin(), vertices.end());
    mesh.normals.insert(mesh.normals.end(), normals.begin(), normals.end());
    mesh.normals.resize(mesh.vertices.size());
    for (std::uint32_t i : indices) mesh.indices.push_back(base + i);
}

/// The convex pieces whose piece flag is `hard`, as stored: their triangles,
/// or with `lines` their edges.
void appendPieces(TmMeshComponent& mesh, const std::vector<TmConvexMeshComponent>* pieces,
                  bool hard, bool lines) {
    if (!pieces) return;
    for (const TmConvexMeshComponent& piece : *pieces)
        if (piece.hard == hard)
            append(mesh, piece.vertices, piece.normals, lines ? piece.lines : piece.indices);
}

/// The capsule's radius (scale b of the shape) and half length in units of
/// the radius (scale a along the length).
struct CapsuleSize {
    double radius;
    double halfLength;
};

CapsuleSize capsuleSize(const TmGeometryDescriptionComponent& shape, const Math::Vector3d& s) {
    const double a = shape.capsuleLengthAlongY ? s.y : s.x;
    const double b = shape.capsuleLengthAlongY ? s.x : s.y;
    const double r = b * shape.radius;
    return {r, a * shape.length / r * 0.5};
}

struct Meshes {
    TmMeshComponent shaded;
    TmMeshComponent wire;
};

Meshes buildMeshes(ecs::entity entity, const TmGeometryDescriptionComponent& shape,
                   const TmScaleComponent& scale) {
    const Math::Vector3d& s = scale.absolute;
    const auto* pieces = TmRegistry.try_get<std::vector<TmConvexMeshComponent>>(entity);
    ShapeTransform place;
    place.rotation = Math::toQuaternion(shape.rotation);
    place.offset = Math::Vector3d(scale.matrix * Math::Vector4d(shape.offset, 0.0));

    const auto type = Type(shape.type);
    const bool capsule = type == Type::kCapsule || type == Type::kCylinder;
    const Type shadedType = type == Type::kCapsule && shape.length == 0.0f ? Type::kSphere : type;
    Meshes meshes;
    ShapeTransform shaded = place;
    ShapeTransform wire = place;
    switch (shadedType) {
    case Type::kSphere:
        meshes.shaded = Geometry::Sphere3DSolid(32, 32);
        shaded.preRotation = kSphereTurn;
        shaded.scale = Math::Vector3d(shape.radius * s.x);
        break;
    case Type::kBox:
        meshes.shaded = Geometry::Cube3DSolid();
        shaded.scale = Math::Vector3d(shape.extents) * 0.5 * s;
        break;
    case Type::kCapsule:
    case Type::kCylinder: {
        const CapsuleSize size = capsuleSize(shape, s);
        meshes.shaded = Geometry::Capsule3DSolid(16, 1, 16, size.halfLength);
        shaded.scale = Math::Vector3d(size.radius);
        break;
    }
    default:
        break;
    }
    transformInPlace(meshes.shaded, shaded);
    if (type == Type::kConvexHull || type == Type::kTaperedCapsule)
        appendPieces(meshes.shaded, pieces, false, false);
    appendPieces(meshes.shaded, pieces, true, false);
    if (type == Type::kBox || type == Type::kConvexHull)
        Geometry::HardenEdgesInPlace(meshes.shaded,
                                     TmGlobals->get<TmOptionCache>().hardEdgeDegrees);

    if (type == Type::kSphere) {
        meshes.wire = Geometry::Sphere3DWireframe(32, 32);
        wire.preRotation = kSphereTurn;
        wire.scale = Math::Vector3d(shape.radius * s.x);
    } else if (type == Type::kBox) {
        meshes.wire = Geometry::Cube3DWireframe();
        wire.scale = shaded.scale;
    } else if (capsule) {
        const CapsuleSize size = capsuleSize(shape, s);
        meshes.wire = Geometry::Capsule3DWireframe(8, 1, 16, size.halfLength);
        wire.scale = Math::Vector3d(size.radius);
    }
    transformInPlace(meshes.wire, wire);
    if (type == Type::kConvexHull || type == Type::kTaperedCapsule)
        appendPieces(meshes.wire, pieces, false, true);
    return meshes;
}

bool openGL4() {
    return TmGlobals->get<TmRenderStateComponent>().api ==
           TmRenderStateComponent::DrawAPI::kOpenGL4;
}

/// Stores a shaded mesh where the DrawAPI draws lit meshes from.
TmStatus storeShaded(std::int32_t& index, const VertexBufferData& data) {
    return openGL4() ? Backend::updateVertexBuffer(index, data)
                     : Backend::updateDetachedMesh(index, data);
}

/// Stores the entity's shaded mesh, then, once that was taken, its wire
/// mesh, into the two indices; a refusal is reported with the entity.
bool storeMeshes(ecs::entity entity, std::int32_t& solidIndex, const VertexBufferData& shaded,
                 std::int32_t& wireIndex, const VertexBufferData& wire) {
    if (storeShaded(solidIndex, shaded) != TmStatus::kSuccess) {
        if (openGL4())
            *_TmWarning() << "Backend::updateVertexBuffer() failed: " << entity << '\n';
        else
            *_TmDebug() << "Shaded Entity: " << entity;
        return false;
    }
    if (Backend::updateDetachedMesh(wireIndex, wire) == TmStatus::kSuccess) return true;
    *_TmDebug() << "Wireframe Entity: " << entity;
    return false;
}

/// Builds and stores the meshes of every piece of a cluster whose pieces all
/// have their hulls; false when they have not, or a store was refused.
bool updateClusterMeshes(ecs::entity cluster) {
    const auto* pieces = TmRegistry.try_get<TmClusterPieces>(cluster);
    if (!pieces || pieces->count == 0) return true;
    const std::size_t count = pieces->count;
    if (pieces->hulls.size() < count) return false;
    auto& indices = TmRegistry.all_of<ClusterMeshIndexComponent>(cluster)
                        ? TmRegistry.get<ClusterMeshIndexComponent>(cluster)
                        : TmRegistry.emplace<ClusterMeshIndexComponent>(cluster);
    indices.solidMeshIndices.resize(count, -1);
    indices.wireframeMeshIndices.resize(count, -1);
    const double hardEdges = TmGlobals->get<TmOptionCache>().hardEdgeDegrees;
    bool stored = true;
    for (std::size_t i = 0; i < count; ++i) {
        const TmClusterHullComponent& hull = pieces->hulls[i];
        // A piece whose hull could not be cooked has no body and no mesh.
        if (hull.vertices.empty()) continue;
        TmMeshComponent mesh;
        append(mesh, hull.vertices, hull.normals, hull.indices);
        Geometry::HardenEdgesInPlace(mesh, hardEdges);
        stored = storeMeshes(cluster, indices.solidMeshIndices[i], shadedVertexData(mesh),
                             indices.wireframeMeshIndices[i],
                             lineVertexData(hull.vertices, hull.lines)) &&
                 stored;
    }
    return stored;
}

}  // namespace

VertexBufferData shadedVertexData(const TmMeshComponent& mesh) {
    VertexBufferData data;
    data.vertices.reserve(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Math::Vector3f p(mesh.vertices[i]);
        const Math::Vector3f n(i < mesh.normals.size() ? mesh.normals[i] : Math::Vector3d(0.0));
        data.vertices.push_back(
            {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {n.x, n.y, n.z}, {n.x, n.y, n.z}});
    }
    data.indices = mesh.indices;
    return data;
}

VertexBufferData lineVertexData(const std::vector<Math::Vector3d>& positions,
                                const std::vector<std::uint32_t>& indices) {
    VertexBufferData data;
    data.vertices.reserve(positions.size());
    for (const Math::Vector3d& position : positions) {
        const Math::Vector3f p(position);
        data.vertices.push_back({{p.x, p.y, p.z}, {}, {}, {}});
    }
    data.indices = indices;
    return data;
}

bool updateMesh(ecs::entity entity) {
    auto& indices = TmRegistry.all_of<SolidMeshIndexComponent>(entity)
                        ? TmRegistry.get<SolidMeshIndexComponent>(entity)
                        : TmRegistry.emplace<SolidMeshIndexComponent>(entity);
    const auto* shape = TmRegistry.try_get<TmGeometryDescriptionComponent>(entity);
    const auto* scale = TmRegistry.try_get<TmScaleComponent>(entity);
    const Meshes meshes = buildMeshes(entity, shape ? *shape : TmGeometryDescriptionComponent{},
                                      scale ? *scale : TmScaleComponent{});
    return storeMeshes(entity, indices.solidMeshIndex, shadedVertexData(meshes.shaded),
                       indices.wireframeMeshIndex,
                       lineVertexData(meshes.wire.vertices, meshes.wire.indices));
}

void updateShadedMeshes(ecs::entity solver) {
    for (ecs::entity marker : Scene::findMembers(solver, TmArchetype::kMarker, false)) {
        const auto* drawable = TmRegistry.try_get<TmRenderDrawableComponent>(marker);
        auto* changed = TmRegistry.try_get<TmMeshChangedComponent>(marker);
        if (!drawable || !drawable->visible || !changed || !changed->render) continue;
        // A mesh the back end refused is built again with the next rebuild.
        if (updateMesh(marker)) changed->render = false;
    }
    for (ecs::entity cluster : Scene::findMembers(solver, TmArchetype::kCluster, false)) {
        auto* changed = TmRegistry.try_get<TmMeshChangedComponent>(cluster);
        if (changed && changed->render && updateClusterMeshes(cluster)) changed->render = false;
    }
}

void updateTrajectoryMeshes(ecs::entity, TmSimulationBufferComponent& buffer) {
    if (buffer.empty()) return;
    auto store = [](ecs::entity body, const VertexBufferData& data) {
        auto& indices = TmRegistry.all_of<SolidMeshIndexComponent>(body)
                            ? TmRegistry.get<SolidMeshIndexComponent>(body)
                            : TmRegistry.emplace<SolidMeshIndexComponent>(body);
        if (Backend::updateDetachedMesh(indices.trajectoryMeshIndex, data) != TmStatus::kSuccess)
            *_TmDebug() << "updateTrajectoryMeshes(" << body << ")\n";
    };
    if (buffer.currentIndex == 0) {
        for (const auto& [body, transform] : Sampler::at(buffer, 0).transforms) store(body, {});
        return;
    }
    std::vector<std::pair<ecs::entity, std::vector<Math::Vector3d>>> paths;
    for (std::uint64_t frame = 1; frame <= buffer.currentIndex; ++frame) {
        for (const auto& [body, transform] : Sampler::at(buffer, frame).transforms) {
            const ecs::entity key = body;
            auto path = std::find_if(paths.begin(), paths.end(),
                                     [key](const auto& entry) { return entry.first == key; });
            if (path == paths.end()) path = paths.insert(paths.end(), {body, {}});
            const auto* rigid = TmRegistry.try_get<TmRigidComponent>(body);
            const Math::Vector3d com = rigid ? rigid->centerOfMass : Math::Vector3d(0.0);
            path->second.emplace_back(transform.matrix * Math::Vector4d(com, 1.0));
        }
    }
    for (const auto& [body, points] : paths) {
        std::vector<std::uint32_t> order(points.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        store(body, lineVertexData(points, order));
    }
}

}  // namespace Tumbra::Renderer3D
