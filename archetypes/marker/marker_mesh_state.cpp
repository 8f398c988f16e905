// The marker's mesh state: the shape description and decomposition settings
// from the shape properties, and for a mesh shape its convex pieces.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "archetypes/common/ranged_reads.h"
#include "archetypes/marker/marker.h"
#include "archetypes/marker/mesh_pieces.h"
#include "archetypes/marker/output_geometry.h"
#include "core/components/change_flags.h"
#include "core/components/color_component.h"
#include "core/components/convex_decomposition_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/input_meshes.h"
#include "core/components/mesh_component.h"
#include "core/context/registry.h"
#include "core/debug/assert.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "core/shared/archetype_component.h"
#include "scene/hierarchy/parenting.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_values.h"

namespace Tumbra {

namespace {

constexpr float kSmallestSize = 1e-9f;    ///< scene units
constexpr float kSmallestExtent = 0.01f;  ///< scene units
constexpr std::int32_t kMostQuantised = 65535;
constexpr std::int16_t kFewestHullVertices = 8;
constexpr std::int16_t kMostHullVertices = 255;
constexpr TmColor kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

const Host::Interface& host() {
    return *Host::getInterface();
}

/// A shape type the marker builds, else a box.
TmGeometryType shapeType(ecs::entity entity) {
    const auto type = static_cast<TmGeometryType>(host().getEnum(entity, "shapeType"));
    using enum TmGeometryType;
    for (const TmGeometryType kept : {kBox, kSphere, kCapsule, kConvexHull, kTaperedCapsule})
        if (type == kept) return type;
    return kBox;
}

bool isShape(ecs::entity entity, TmGeometryType type) {
    return TmRegistry.get<TmGeometryDescriptionComponent>(entity).type == type;
}

/// The shape description reset to its creation values, then read and clamped.
void describeShape(ecs::entity entity) {
    TmRegistry.replace<TmGeometryDescriptionComponent>(entity);
    TmGeometryDescriptionComponent& d = TmRegistry.get<TmGeometryDescriptionComponent>(entity);
    d.type = shapeType(entity);
    d.offset = Reads::rangedLinear3(host(), entity, "shapeOffset");
    d.rotation = host().getAngular3(entity, "shapeRotation");
    d.length = std::max(static_cast<float>(Reads::rangedLinear(host(), entity, "shapeLength")),
                        kSmallestSize);
    d.extents = glm::max(Math::Vector3f(Reads::rangedLinear3(host(), entity, "shapeExtents")),
                         Math::Vector3f(kSmallestExtent));
    d.quantisedCount =
        std::clamp(host().getInteger(entity, "inputGeometryQuantisedCount"), 0, kMostQuantised);
    d.checkZeroAreaTriangles = host().getBoolean(entity, "inputGeometryCheckZeroAreaTriangles");
    d.cookInputGeometry = host().getBoolean(entity, "cookInputGeometry");
    d.radius = std::max(static_cast<float>(Reads::rangedLinear(host(), entity, "shapeRadius")),
                        kSmallestSize);
    d.radiusEnd = static_cast<float>(Reads::rangedLinear(host(), entity, "shapeRadiusEnd"));
    d.vertexLimit = static_cast<std::int16_t>(std::clamp<std::int32_t>(
        host().getInteger(entity, "shapeVertexLimit"), kFewestHullVertices, kMostHullVertices));
    d.capsuleLengthAlongY = host().getBoolean(entity, "capsuleLengthAlongY");
    d.convexDecomposition =
        static_cast<TmConvexDecomposition>(host().getEnum(entity, "convexDecomposition"));
}

/// The decomposition settings reset to their creation values, then read.
void describeDecomposition(ecs::entity entity) {
    TmRegistry.replace<TmConvexDecompositionComponent>(entity);
    TmConvexDecompositionComponent& c = TmRegistry.get<TmConvexDecompositionComponent>(entity);
    c.fillMode = static_cast<TmFillMode>(host().getEnum(entity, "convexFillMode"));
    c.resolution = host().getInteger(entity, "convexResolution");
    c.concavity = std::clamp(host().getScalar(entity, "convexConcavity"), 0.0, 1.0);
    c.maxConvexHulls = std::max(host().getInteger(entity, "convexMaxConvexHulls"), 1);
    c.projectHullVertices = host().getBoolean(entity, "convexProjectHullVertices");
}

/// Copies a mesh property and its matrix into the mesh component.
template <typename MeshComponent>
void readMesh(ecs::entity entity, const char* mesh, const char* matrix) {
    TmMesh value = host().getMesh(entity, mesh);
    MeshComponent& component = TmRegistry.get<MeshComponent>(entity);
    component.vertices = std::move(value.vertices);
    component.indices = std::move(value.indices);
    component.matrix = host().getMatrix(entity, matrix);
}

/// The pieces packed in "outputGeometry" as it stands, read without
/// evaluating it (it depends on this state); false when refused.
bool loadCookedPieces(ecs::entity entity) {
    const TmProperty* output =
        TmRegistry.get<TmPropertyBlock>(entity).findProperty("outputGeometry");
    TM_ASSERT(output != nullptr && output->getType() == TmPropertyType::kMesh,
              "the marker's schema has the mesh \"outputGeometry\"");
    return decomposeOutputGeometry(entity, static_cast<const TmMeshProperty*>(output)->value()) ==
           0;
}

/// Rebuilds the piece list of a mesh shape.
void buildPieces(ecs::entity entity) {
    TmRegistry.replace<std::vector<TmMeshComponent>>(entity);
    if (!TmRegistry.get<TmGeometryDescriptionComponent>(entity).cookInputGeometry) {
        if (loadCookedPieces(entity)) return;
        Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kMarker)
            << "Can't use cooked, use input geometry instead." << std::endl;
    }
    readMesh<TmInputMeshComponent>(entity, "inputGeometry", "inputGeometryMatrix");
    computeMeshComponents<TmInputMeshComponent>(entity, false);
    if (!host().getBoolean(entity, "useHardGeometry")) return;
    readMesh<TmHardMeshComponent>(entity, "hardGeometry", "hardGeometryMatrix");
    computeMeshComponents<TmHardMeshComponent>(entity, true);
}

/// A tapered capsule's parent marker must rebuild its shape as well.
void flagTaperedParent(ecs::entity entity) {
    const ecs::entity parent = Scene::getParent(entity);
    if (!TmRegistry.valid(parent) || parent != TmArchetype::kMarker) return;
    if (isShape(entity, TmGeometryType::kTaperedCapsule) ||
        isShape(parent, TmGeometryType::kTaperedCapsule))
        TmRegistry.replace<TmMeshChangedComponent>(parent, true, true);
}

}  // namespace

void TmMarker::computeMeshState(ecs::entity entity) {
    describeShape(entity);
    describeDecomposition(entity);
    const bool mesh = isShape(entity, TmGeometryType::kConvexHull);
    if (mesh) buildPieces(entity);
    flagTaperedParent(entity);
    if (mesh && TmRegistry.get<std::vector<TmMeshComponent>>(entity).empty()) {
        TmRegistry.get<TmGeometryDescriptionComponent>(entity).type = TmGeometryType::kSphere;
        TmRegistry.replace<TmColorComponent>(entity, kMagenta);
    }
    TmRegistry.replace<TmMeshChangedComponent>(entity, true, true);
}

}  // namespace Tumbra
