// The bodies of a cluster: per piece a material, a cooked hull (from the
// cache when it is complete), one convex shape and a dynamic body at the
// piece's rest pose, massed by its density; then the glue and its joints.
#include <algorithm>
#include <cfloat>

#include "core/components/change_flags.h"
#include "core/components/cluster_constraints.h"
#include "core/components/cluster_pieces.h"
#include "core/components/geometry_description_component.h"
#include "core/components/rigid_component.h"
#include "core/components/scale_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_ui_component.h"
#include "core/context/registry.h"
#include "core/math/bounding_box_math.h"
#include "scene/connections/membership.h"
#include "scene/states/entity_state.h"
#include "simulation/bullet/body.h"
#include "simulation/bullet/cluster/cluster_internals.h"
#include "simulation/bullet/contacts/combine_modes.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/cooking/create_convex_mesh.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/shapes/create_shapes.h"
#include "simulation/cooking/convex_mesh_to_component.h"
#include "simulation/handles/slots.h"
#include "simulation/mass/body_mass.h"
#include "simulation/world/cluster_physics.h"

namespace Tumbra {

PxClusterState::PxClusterState() = default;
PxClusterState::~PxClusterState() = default;
PxClusterState::PxClusterState(PxClusterState&&) noexcept = default;
PxClusterState& PxClusterState::operator=(PxClusterState&&) noexcept = default;

namespace cluster {

namespace {

constexpr float kSmallestDensity = 0.001f;

/// Joints first (they hold the bodies), then bodies, then materials.
void release(PxClusterState& state) {
    state.joints.clear();
    state.actors.clear();
    state.materials.clear();
    state.kinematic = false;
}

TmBoundingBox boxOf(const std::vector<Math::Vector3d>& points) {
    if (points.empty()) return {};
    TmBoundingBox box{points.front(), points.front()};
    for (const Math::Vector3d& p : points) Math::expand(box, p);
    return box;
}

/// The cooked hull of piece i, from its cache when the cache and the mesh's
/// polygons agree, else from its mesh; the cache follows. Null when cooking
/// fails (the cache is emptied, the bounds fall back to the mesh's).
std::shared_ptr<const Physics::CookedConvexMesh> cookPiece(TmClusterPieces& pieces, std::size_t i) {
    TmGeometryDescriptionComponent description;
    description.type = TmGeometryType::kConvexHull;
    TmMeshComponent& mesh = pieces.meshes[i];
    TmMeshComponent input = mesh;
    const TmClusterHullComponent& cached = pieces.hulls[i];
    const bool fromCache = !cached.vertices.empty() && !mesh.convexIndices.empty() &&
                           !mesh.convexPolyVerts.empty() &&
                           mesh.convexPlanes.size() == mesh.convexPolyVerts.size();
    if (fromCache) input.vertices = cached.vertices;
    auto cooked = geometry::createConvexMesh(description, input, !fromCache);
    if (!cooked) {
        pieces.hulls[i] = {};
        pieces.bounds[i] = mesh.bounds;
        return nullptr;
    }
    TmConvexMeshComponent hull = geometry::PxConvexMeshToComponent(*cooked, mesh.hard);
    pieces.bounds[i] = boxOf(hull.vertices);
    mesh.convexIndices = hull.convexIndices;
    mesh.convexPolyVerts = hull.convexPolyVerts;
    mesh.convexPlanes = hull.convexPlanes;
    pieces.hulls[i] = {std::move(hull.vertices),      std::move(hull.normals),
                       std::move(hull.lines),         std::move(hull.indices),
                       std::move(hull.convexIndices), std::move(hull.convexPolyVerts),
                       std::move(hull.convexPlanes)};
    return cooked;
}

/// The piece's body at its rest pose, or null when it gets no shape.
std::unique_ptr<Physics::Body> bodyOf(ecs::entity cluster, const TmClusterPieces& pieces,
                                      std::size_t i,
                                      std::shared_ptr<const Physics::CookedConvexMesh> cooked,
                                      const std::shared_ptr<Physics::Material>& material, float s) {
    const TmRigidComponent& rigid = TmRegistry.get<TmRigidComponent>(cluster);
    TmGeometryDescriptionComponent description;
    description.type = TmGeometryType::kConvexHull;
    const ConvexMesh piece{std::move(cooked), false};
    const geometry::ShapeSource source{
        .entity = cluster,
        .description = description,
        .scale = TmRegistry.get<TmScaleComponent>(cluster),
        .convexMeshes = std::span<const ConvexMesh>(&piece, 1),
        .rigid = rigid,
    };
    const auto meshScale = static_cast<float>(pieces.scale.x * s);
    auto shapes =
        std::make_shared<Physics::ShapeList>(geometry::createShapes(source, material, meshScale));
    if (shapes->empty()) return nullptr;
    shapes->record(0).contactOffset = geometry::contactOffset(rigid, s);
    const double density = std::max(pieces.density[i], kSmallestDensity);
    const TmMassProperties mass =
        Mass::principalProperties(Mass::withDensity(Physics::unitMass(*shapes), density));
    auto body = std::make_unique<Physics::Body>(cluster, std::move(shapes), mass,
                                                physicsPose(pieces.restMatrices[i], s));
    body->setKinematic(rigid.kinematic);
    return body;
}

}  // namespace

float sceneScaleOf(ecs::entity solver) {
    return TmRegistry.get<TmSolverComponent>(solver).sceneScale;
}

PxClusterState* stateOf(ecs::entity cluster) {
    return TmRegistry.try_get<PxClusterState>(cluster);
}

btTransform physicsPose(const Math::Matrix4d& matrix, float s) {
    btTransform pose = Physics::toBt(matrix);
    pose.setOrigin(pose.getOrigin() * static_cast<double>(s));
    return pose;
}

Math::Vector3d centerOfMassOf(const Physics::Body& body, float s) {
    if (s == 0.0f) return Math::Vector3d(0.0);
    return Physics::toTm(body.centerOfMass().getOrigin()) / static_cast<double>(s);
}

double pieceMass(const PxClusterState& state, const TmClusterPieces& pieces, std::size_t i) {
    if (i >= state.actors.size() || !state.actors[i]) return 0.0;
    const double density = std::max(pieces.density[i], kSmallestDensity);
    return Mass::withDensity(Physics::unitMass(state.actors[i]->shapes()), density).mass;
}

void applyKinematicTarget(Physics::Body& body, const Math::Matrix4d& matrix, float s) {
    body.setKinematicTarget(physicsPose(matrix, s));
}

void updateMaterial(ecs::entity cluster, ecs::entity solver, std::size_t i) {
    PxClusterState* state = stateOf(cluster);
    if (!state || i >= state->materials.size() || !state->materials[i]) return;
    const TmClusterPieces& pieces = TmRegistry.get<TmClusterPieces>(cluster);
    Physics::Material& material = *state->materials[i];
    material.staticFriction = material.dynamicFriction = pieces.friction[i];
    material.restitution = pieces.restitution[i];
    double stiffness = 0.0, damping = 0.0;
    if (pieces.contactStiffness[i] > 0.0f) {
        const TmSolverUIComponent& factors = TmRegistry.get<TmSolverUIComponent>(solver);
        material.accelerationSpring =
            TmRegistry.get<TmRigidComponent>(cluster).contactAccelerationSpring;
        stiffness = pieces.contactStiffness[i] * factors.contactStiffness;
        damping =
            pieces.contactDampingRatio[i] * pieces.contactStiffness[i] * factors.contactDamping;
        material.restitution = static_cast<float>(-stiffness);
    }
    if (i >= state->actors.size() || !state->actors[i]) return;
    btRigidBody& rigid = state->actors[i]->rigid();
    rigid.setFriction(material.dynamicFriction);
    rigid.setRestitution(std::max(material.restitution, 0.0f));
    state->actors[i]->setContactSpring(stiffness, damping, material.accelerationSpring);
}

void initComponents(ecs::entity solver) {
    for (const ecs::entity member : Scene::findMembers(solver, TmArchetype::kCluster, false))
        initComponent(member, solver);
}

void initComponent(ecs::entity cluster, ecs::entity solver) {
    if (Scene::isRemoved(cluster) || !Scene::isEnabled(cluster)) return;
    auto* slot = TmRegistry.try_get<Physics::SceneSlot>(solver);
    if (!slot || !*slot) return;
    Physics::Scene& scene = **slot;
    PxClusterState* existing = stateOf(cluster);
    PxClusterState& state = existing ? *existing : TmRegistry.emplace<PxClusterState>(cluster);
    release(state);
    TmClusterPieces& pieces = TmRegistry.get<TmClusterPieces>(cluster);
    pieces.hulls.resize(pieces.count);
    pieces.bounds.resize(pieces.count);
    const TmRigidComponent& rigid = TmRegistry.get<TmRigidComponent>(cluster);
    const float s = sceneScaleOf(solver);
    for (std::size_t i = 0; i < pieces.count; ++i) {
        auto material = std::make_shared<Physics::Material>();
        material->frictionCombineMode = material->restitutionCombineMode =
            Physics::combineMode(rigid.contactCombineMode);
        state.materials.push_back(material);
        auto cooked = cookPiece(pieces, i);
        std::unique_ptr<Physics::Body> body;
        if (cooked) body = bodyOf(cluster, pieces, i, std::move(cooked), material, s);
        if (body) {
            pieces.centersOfMass[i] = centerOfMassOf(*body, s);
            pieces.matrices[i] = pieces.restMatrices[i];
            scene.add(*body);
            if (rigid.kinematic) applyKinematicTarget(*body, pieces.restMatrices[i], s);
        }
        state.actors.push_back(std::move(body));
        updateMaterial(cluster, solver, i);
    }
    detectGlue(pieces, TmRegistry.get<TmClusterConstraints>(cluster));
    createJoints(cluster, solver, nullptr);
    TmRegistry.get<TmMeshChangedComponent>(cluster).physics = false;
    state.kinematic = rigid.kinematic;
}

void clearComponent(ecs::entity cluster) {
    if (PxClusterState* state = stateOf(cluster)) release(*state);
}

void setSimulationEnabled(ecs::entity cluster, bool enabled) {
    PxClusterState* state = stateOf(cluster);
    if (!state) return;
    for (const auto& body : state->actors) {
        if (!body) continue;
        btRigidBody& rigid = body->rigid();
        const int noResponse = btCollisionObject::CF_NO_CONTACT_RESPONSE;
        rigid.setCollisionFlags(enabled ? rigid.getCollisionFlags() & ~noResponse
                                        : rigid.getCollisionFlags() | noResponse);
        rigid.forceActivationState(enabled ? ACTIVE_TAG : DISABLE_SIMULATION);
        if (enabled) rigid.activate(true);
    }
}

}  // namespace cluster

}  // namespace Tumbra
