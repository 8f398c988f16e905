#include "render/drawables/limit_drawables.h"

#include <cstdint>
#include <string>

#include "core/buffers/sampler.h"
#include "core/components/change_flags.h"
#include "core/components/drawable_component.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/mesh_index_components.h"
#include "core/components/solver_drawable_component.h"
#include "core/context/application_state.h"
#include "core/context/context_state.h"
#include "core/context/entity_names.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/context/selection_state.h"
#include "core/logging/output_streams.h"
#include "render/backend/immediate/immediate.h"
#include "render/backend/meshes.h"
#include "render/backend/render_lists.h"
#include "render/drawables/drawable_lookups.h"
#include "render/drawables/drawable_state.h"
#include "render/drawables/limit_meshes.h"

namespace Tumbra::Renderer3D {

namespace {

constexpr float kAngleLineThickness = 3.0f;  ///< pixels

double globalScale() {
    return TmGlobals->get<TmApplicationStateComponent>().globalScale;
}

double drawScaleOf(ecs::entity marker) {
    const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(marker);
    return drawable ? drawable->drawScale : 1.0;
}

bool jointChanged(ecs::entity marker) {
    return TmRegistry.get<TmJointChangedComponent>(marker).value;
}

void upload(ecs::entity marker, std::int32_t& meshIndex, const VertexBufferData& data) {
    int index = meshIndex;
    if (Backend::updateDetachedMesh(index, data) != TmStatus::kSuccess) {
        if (std::ostream* debug = _TmDebug())
            *debug << "updateLimitMeshes(" << std::uint32_t(marker) << ")\n";
    }
    meshIndex = index;
}

void rebuild(ecs::entity marker, double scale) {
    const auto* limit = TmRegistry.try_get<TmLimitComponent>(marker);
    const auto* joint = TmRegistry.try_get<TmJointComponent>(marker);
    if (!limit || !joint) return;
    auto* existing = TmRegistry.try_get<LimitMeshIndexComponent>(marker);
    auto& indices = existing ? *existing : TmRegistry.emplace<LimitMeshIndexComponent>(marker);
    const LimitMeshes meshes =
        buildLimitMeshes(*limit, joint->parentFrame, drawScaleOf(marker) * scale);
    upload(marker, indices.twistMeshIndex, meshes.twist);
    upload(marker, indices.swingMeshIndex, meshes.swing);
    upload(marker, indices.linearMeshIndex, meshes.linear);
    indices.globalScale = scale;
    TmRegistry.patch<TmJointChangedComponent>(
        marker, [](TmJointChangedComponent& changed) { changed.value = false; });
}

bool builtAt(ecs::entity marker, double scale) {
    const auto* indices = TmRegistry.try_get<LimitMeshIndexComponent>(marker);
    return indices && indices->globalScale == scale;
}

bool angularLimit(const TmLimitComponent& limit) {
    return limit.twist > 0.0f || limit.swing1 > 0.0f || limit.swing2 > 0.0f;
}

/// The solver's drawLimits rule, the lead rule and Limit Mode.
bool shown(ecs::entity marker, ecs::entity solver) {
    const auto& manipulator = TmGlobals->get<TmManipulator>();
    const auto* settings = TmRegistry.try_get<TmSolverDrawableComponent>(solver);
    const TmDrawLimits drawLimits = settings ? settings->drawLimits : TmDrawLimits::kNever;
    if (drawLimits == TmDrawLimits::kAlways && !manipulator.active) return true;
    if (drawLimits == TmDrawLimits::kSelected && marker == TmGlobals->get<TmSelection>().lead &&
        !selectedFlag(solver))
        return true;
    return manipulator.active && Scene::getMode() == TmMode::kLimitMode;
}

void addGizmo(RenderItem item, std::int32_t meshIndex, const char* suffix) {
    item.meshIndex = meshIndex;
    item.name += suffix;
    Backend::addLimit(item);
}

void submitGizmos(ecs::entity marker, const TmLimitComponent& limit,
                  const LimitMeshIndexComponent& indices, const Math::Matrix4d& model) {
    RenderItem item;
    item.primitiveMode = TmPrimitiveMode::kLines;
    item.entity = marker;
    item.modelMatrix = model;
    item.name = TmName(marker);
    if (limit.x > 0.0f || limit.y > 0.0f || limit.z > 0.0f)
        addGizmo(item, indices.linearMeshIndex, "_linear");
    if (limit.twist > 0.0f) addGizmo(item, indices.twistMeshIndex, "_twist");
    if (limit.swing1 > 0.0f || limit.swing2 > 0.0f)
        addGizmo(item, indices.swingMeshIndex, "_swing");
}

Math::Vector3d column(const Math::Matrix4d& m, int axis) {
    return Math::Vector3d(m[axis]);
}

}  // namespace

void updateLimitMeshes(const TmEntityMap<TmTransformComponent>& output) {
    const double scale = globalScale();
    for (const auto& [marker, transform] : output) {
        if (!TmRegistry.all_of<TmRenderDrawableComponent, TmJointChangedComponent>(marker))
            continue;
        if (jointChanged(marker) || !builtAt(marker, scale)) rebuild(marker, scale);
    }
}

void submitLimits(const TmEntityMap<TmTransformComponent>& output, ecs::entity solver) {
    const Math::Matrix4d rest = solverRest(solver);
    const double scale = globalScale();
    for (const auto& [marker, transform] : output) {
        const auto* limit = TmRegistry.try_get<TmLimitComponent>(marker);
        const auto* joint = TmRegistry.try_get<TmJointComponent>(marker);
        if (!visibleThisFrame(marker) || !TmRegistry.all_of<TmJointChangedComponent>(marker) ||
            !limit || !limit->enabled || !angularLimit(*limit) || !joint ||
            !TmRegistry.valid(joint->parent) || !shown(marker, solver))
            continue;
        const auto* indices = TmRegistry.try_get<LimitMeshIndexComponent>(marker);
        if (!indices) {
            if (std::ostream* debug = _TmDebug()) *debug << "--> This should never happen!\n";
            continue;
        }
        submitGizmos(marker, *limit, *indices, rest * Sampler::at(output, joint->parent).matrix);
        _limitAngles(marker, output, scale);
    }
}

void _limitAngles(ecs::entity marker, const TmEntityMap<TmTransformComponent>& output,
                  double scale) {
    const auto* limit = TmRegistry.try_get<TmLimitComponent>(marker);
    const auto* joint = TmRegistry.try_get<TmJointComponent>(marker);
    if (!limit || !joint) return;
    const Math::Matrix4d parent = Sampler::at(output, joint->parent).matrix * joint->parentFrame;
    const Math::Matrix4d child = Sampler::at(output, joint->child).matrix * joint->childFrame;
    const double size = scale * drawScaleOf(marker);
    const Math::Vector3d origin = column(child, 3);
    const float thickness = Immediate::getLineThickness();
    Immediate::setLineThickness(kAngleLineThickness);
    if (limit->twist > 0.0f) {
        const Math::Vector3d a = column(parent, 0);
        const Math::Vector3d b = column(child, 1);
        const Math::Vector3d across = b - (Math::dot(b, a) / Math::dot(a, a)) * a;
        if (Math::length(across) > 0.0) {
            Immediate::setColor(kTwistLimitColor);
            Immediate::Line(origin, origin + size * Math::normalize(across));
        }
    }
    if (limit->swing1 > 0.0f || limit->swing2 > 0.0f) {
        Immediate::setColor(kSwingLimitColor);
        Immediate::Line(origin, Math::Vector3d(child * Math::Vector4d(size, 0.0, 0.0, 1.0)));
    }
    Immediate::setLineThickness(thickness);
}

}  // namespace Tumbra::Renderer3D
