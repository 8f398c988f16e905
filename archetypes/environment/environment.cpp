#include "archetypes/environment/environment.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "archetypes/common/host_reads.h"
#include "archetypes/common/scale.h"
#include "archetypes/common/start_state.h"
#include "core/components/change_flags.h"
#include "core/components/contact_point_info.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/environment_ui_component.h"
#include "core/components/export_component.h"
#include "core/components/mesh_component.h"
#include "core/components/order_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/components/scale_component.h"
#include "core/components/selectable_component.h"
#include "core/context/emplace_each.h"
#include "core/host/host_interface.h"
#include "core/math/transform.h"
#include "core/math/vector.h"
#include "scene/archetype/common.h"
#include "scene/connections/member_caches.h"
#include "simulation/bullet/cooking/cook_components.h"
#include "simulation/world/post_constructors.h"

namespace Tumbra {

namespace {

constexpr int kLargestSetting = 255;
constexpr double kScaleTolerance = 1e-6;

int clamped(const Host::Interface& host, ecs::entity environment, const char* name) {
    return std::clamp(host.getInteger(environment, name), 0, kLargestSetting);
}

void readMaterial(const Host::Interface& host, ecs::entity environment) {
    TmRigidComponent& rigid = TmRegistry.get<TmRigidComponent>(environment);
    rigid.collisionGroup = clamped(host, environment, "collisionGroup");
    rigid.friction = Reads::scalar(host, environment, "friction");
    rigid.restitution = Reads::scalar(host, environment, "restitution");
    rigid.thickness = Reads::scalar(host, environment, "thickness");
    rigid.positionIterations =
        static_cast<std::uint32_t>(clamped(host, environment, "positionIterations"));
    rigid.velocityIterations =
        static_cast<std::uint32_t>(clamped(host, environment, "velocityIterations"));
    rigid.useSceneScaleForThickness = false;
}

/// The rest matrix and, when it changed, the scale of "inputGeometryMatrix";
/// a placement that is not finite or of scale 0 leaves the last ones.
void readPlacement(const Host::Interface& host, ecs::entity environment) {
    const std::optional<Math::Matrix4d> usable =
        Reads::usableMatrix(host, environment, "inputGeometryMatrix");
    if (!usable) return;
    const Math::Matrix4d& placement = *usable;
    TmRegistry.replace<TmRestComponent>(environment, Math::descaleMatrix(placement));
    const Math::Vector3d scale = Math::scaleFromMatrix(placement);
    if (!Math::isEqual(scale, TmRegistry.get<TmScaleComponent>(environment).value, kScaleTolerance))
        TmRegistry.replace<TmScaleComponent>(environment, Scale::fromValue(scale));
}

void readMesh(const Host::Interface& host, ecs::entity environment) {
    const TmMesh input = host.getMesh(environment, "inputGeometry");
    TmMeshComponent& mesh = TmRegistry.replace<TmMeshComponent>(environment);
    mesh.vertices = input.vertices;
    mesh.indices = input.indices;
}

}  // namespace

ecs::entity TmEnvironment::create(const std::string& name) const {
    const ecs::entity environment = TmArchetypeBase::create(name);
    emplaceEach<TmExportComponent, TmOrderComponent, TmScaleComponent, TmRigidComponent,
                std::vector<TmContactPointInfo>, TmSceneComponent, TmRestComponent,
                TmMeshComponent>(environment);
    TmRegistry.emplace<TmMeshChangedComponent>(environment, false, false);
    TmRegistry.emplace<TmDrawableChangedComponent>(environment, false);
    TmRegistry.emplace<TmScaleChangedComponent>(environment, false);
    emplaceEach<TmEnvironmentUIComponent, TmSelectableComponent>(environment);
    PhysXSystem::environmentPostConstructor(environment);
    return environment;
}

TmStatus TmEnvironment::compute(ecs::entity entity, TmProperty* property,
                                Host::Interface* host) const {
    return StartState::compute(property, [&] {
        if (!Common::isEnabledInUi(entity)) return false;
        readMaterial(*host, entity);
        readPlacement(*host, entity);
        readMesh(*host, entity);
        PhysXSystem::cookTriangleMeshComponent(entity);
        return true;
    });
}

}  // namespace Tumbra
