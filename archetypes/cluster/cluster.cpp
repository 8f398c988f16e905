#include "archetypes/cluster/cluster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "archetypes/common/host_reads.h"
#include "archetypes/common/scale.h"
#include "archetypes/common/scene_property.h"
#include "archetypes/common/start_state.h"
#include "core/components/change_flags.h"
#include "core/components/children_component.h"
#include "core/components/cluster_constraints.h"
#include "core/components/cluster_pieces.h"
#include "core/components/color_component.h"
#include "core/components/contact_point_info.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/input_meshes.h"
#include "core/components/kinematic_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/origin_component.h"
#include "core/components/parent_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/scale_component.h"
#include "core/components/selectable_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/math/transform.h"
#include "core/math/vector.h"
#include "scene/archetype/common.h"
#include "scene/connections/member_caches.h"
#include "simulation/world/cluster_physics.h"

namespace Tumbra {

namespace {

constexpr double kZeroScale = 1e-14;
constexpr double kScaleTolerance = 1e-6;
constexpr std::int32_t kOwnGroupBase = 256;

template <typename T>
T& component(ecs::entity entity) {
    return TmRegistry.get<T>(entity);
}

/// Every component above 0, x within 1e-6 of y and y of z.
bool uniformAndPositive(const Math::Vector3d& s) {
    return s.x > 0.0 && s.y > 0.0 && s.z > 0.0 && std::abs(s.x - s.y) <= kScaleTolerance &&
           std::abs(s.y - s.z) <= kScaleTolerance;
}

/// Stores the scale; true when it differs from the old one by more than
/// 1e-6 somewhere. A zero scale is not stored.
bool storeScale(ecs::entity entity, const Math::Vector3d& s) {
    if (Math::isZero(s, kZeroScale)) return false;
    TmScaleComponent& scale = component<TmScaleComponent>(entity);
    const bool changed = !Math::isEqual(scale.value, s, kScaleTolerance);
    scale = Scale::fromValue(s);
    return changed;
}

/// The properties whose change asks for a rebuild of the physics side.
bool needsRebuild(const std::string& name) {
    static constexpr std::array<const char*, 16> kNames = {"inputMesh",
                                                           "inputGeometryMatrix",
                                                           "glueStrength",
                                                           "glueDistance",
                                                           "breakMethod",
                                                           "propagateBreakage",
                                                           "selfCollide",
                                                           "friction",
                                                           "contactStiffness",
                                                           "contactDampingRatio",
                                                           "restitution",
                                                           "densityCustom",
                                                           "thickness",
                                                           "contactCombineMode",
                                                           "contactAccelerationSpring",
                                                           "collide"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

}  // namespace

ecs::entity TmCluster::create(const std::string& name) const {
    const ecs::entity cluster = TmArchetypeBase::create(name);
    emplaceEach<TmParentComponent, TmChildrenComponent, TmScaleComponent, TmSceneComponent,
                TmGroupComponent, TmRestComponent, TmOriginComponent, TmInputMeshComponent,
                TmKinematicComponent, TmRigidComponent, TmClusterPieces, TmClusterConstraints,
                std::vector<TmContactPointInfo>, TmColorComponent, TmDrawableComponent,
                TmRenderDrawableComponent, TmDrawableChangedComponent, TmScaleChangedComponent>(
        cluster);
    TmRegistry.emplace<TmMeshChangedComponent>(cluster, true, true);
    TmRegistry.emplace<TmSelectableComponent>(cluster);
    return cluster;
}

void TmCluster::onPropertyChanged(TmPropertyChangedEvent event) const {
    const ecs::entity cluster = event.entity;
    const Host::Interface& host = *Host::getInterface();
    if (event.property == "enabled") {
        cluster::setSimulationEnabled(cluster, host.getBoolean(cluster, "enabled"));
    } else if (event.property == "scene") {
        SceneProperty::store(cluster);
    } else if (needsRebuild(event.property)) {
        component<TmMeshChangedComponent>(cluster).physics = true;
    }
}

TmStatus TmCluster::compute(ecs::entity entity, TmProperty* property, Host::Interface* host) const {
    const std::string& name = property->getName();
    if (name == "meshState") {
        computeMeshState(entity, *host);
    } else if (name == "transformState") {
        computeTransformState(entity, *host);
    } else if (name == "startState") {
        if (!Common::isEnabledInUi(entity)) return TmStatus::kSuccess;
        computeStartState(entity, *host);
    } else {
        return TmStatus::kIgnored;
    }
    return StartState::finish(property);
}

TmStatus TmCluster::preDestructor(ecs::entity entity) const {
    cluster::clearComponent(entity);
    return TmStatus::kSuccess;
}

void TmCluster::computeTransformState(ecs::entity entity, Host::Interface& host) {
    // An input that is not finite or flattens an axis keeps the last pose.
    const std::optional<Math::Matrix4d> usable = Reads::usableMatrix(host, entity, "inputMatrix");
    if (!usable) return;
    const Math::Matrix4d& input = *usable;
    const Math::Vector3d s = Math::scaleFromMatrix(input);
    const Math::Vector3d old = component<TmScaleComponent>(entity).value;
    const bool changed = storeScale(entity, s);
    const Math::Matrix4d rest = Math::descaleMatrix(input);
    component<TmRestComponent>(entity).matrix = rest;
    TmRegistry.replace<TmKinematicComponent>(entity, rest);

    TmClusterPieces& pieces = component<TmClusterPieces>(entity);
    if (changed) {
        if (pieces.count == 0 || !uniformAndPositive(old) || !uniformAndPositive(s) ||
            !uniformAndPositive(pieces.splitScale)) {
            computeMeshState(entity, host);
        } else {
            pieces.scale = Math::Vector3d(s.x / pieces.splitScale.x);
            component<TmMeshChangedComponent>(entity).physics = true;
        }
    }
    for (std::size_t i = 0; i < pieces.count; ++i) {
        const Math::Vector3d centroid =
            i < pieces.centroids.size() ? pieces.centroids[i] : Math::Vector3d(0.0);
        pieces.restMatrices[i] = rest * Math::translationMatrix(centroid * pieces.scale);
        if (i < pieces.matrices.size()) pieces.matrices[i] = pieces.restMatrices[i];
    }
}

void TmCluster::computeStartState(ecs::entity entity, Host::Interface& host) {
    (void)host.getInteger(entity, "transformState");
    (void)host.getInteger(entity, "meshState");
    const int frame = host.getRelativeFrame();

    TmRigidComponent& rigid = component<TmRigidComponent>(entity);
    rigid.kinematic = host.getBoolean(entity, "kinematic");
    TmClusterConstraints& glue = component<TmClusterConstraints>(entity);
    glue.glueStrength = Reads::scalar(host, entity, "glueStrength");
    glue.glueDistance = Reads::scalar(host, entity, "glueDistance");
    glue.breakMethod = static_cast<TmBreakMethod>(host.getEnum(entity, "breakMethod"));
    glue.propagateBreakage = host.getBoolean(entity, "propagateBreakage");
    glue.selfCollide = host.getBoolean(entity, "selfCollide");
    component<TmClusterPieces>(entity).hueShift = Reads::scalar(host, entity, "hueShift");
    TmRegistry.replace<TmColorComponent>(entity, host.getColor(entity, "color"));
    component<std::vector<TmContactPointInfo>>(entity).clear();
    rigid.collisionGroup =
        glue.selfCollide ? 0 : static_cast<std::int32_t>(ecs::to_index(entity)) + kOwnGroupBase;
    if (frame >= 1) return;
    rigid.collide = host.getBoolean(entity, "collide");
    rigid.thickness = Reads::scalar(host, entity, "thickness");
    rigid.contactCombineMode =
        static_cast<TmCombineMode>(host.getEnum(entity, "contactCombineMode"));
    rigid.contactAccelerationSpring = host.getBoolean(entity, "contactAccelerationSpring");
    scaleMaterialValues(entity, host);
}

void TmCluster::scaleMaterialValues(ecs::entity entity, const Host::Interface& host) {
    const float f = Reads::scalar(host, entity, "friction");
    const float k = Reads::scalar(host, entity, "contactStiffness");
    const float d = Reads::scalar(host, entity, "contactDampingRatio");
    const float r = Reads::scalar(host, entity, "restitution");
    const float density = Reads::scalar(host, entity, "densityCustom");
    TmClusterPieces& pieces = component<TmClusterPieces>(entity);
    const std::size_t n = pieces.colors.size();
    pieces.friction.resize(n);
    pieces.contactStiffness.resize(n);
    pieces.contactDampingRatio.resize(n);
    pieces.restitution.resize(n);
    pieces.density.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TmColor& color = pieces.colors[i];
        pieces.friction[i] = color.r * f;
        pieces.contactStiffness[i] = k < 0.0f ? k : color.g * k;
        pieces.contactDampingRatio[i] = color.b * d;
        pieces.restitution[i] = r;
        pieces.density[i] = density;
    }
}

}  // namespace Tumbra
