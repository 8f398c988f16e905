#include <fmt/format.h>

#include "archetypes/solver/post_process/members.h"
#include "archetypes/solver/post_process/post_process.h"
#include "core/components/joint_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/pivot_component.h"
#include "core/components/scale_component.h"
#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "core/math/transform.h"
#include "scene/entities/entity_printer.h"
#include "scene/hierarchy/parenting.h"
#include "scene/transforms/buffer_matrices.h"

namespace Tumbra::PostProcess {
namespace {

void warn(const std::string& text) {
    Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kSolver) << text << std::endl;
}

/// The rest matrix of the entity at the solver's start frame; false when the
/// animation buffer holds none.
bool readRest(ecs::entity entity, ecs::entity solver, Math::Matrix4d& rest) {
    TmStatus status = TmStatus::kSuccess;
    rest = Scene::restMatrix(entity, solver, &status);
    return status == TmStatus::kSuccess;
}

/// The pivot without the scale it was multiplied by; 0 on an axis of scale 0.
Math::Vector3d unscaledPivot(ecs::entity marker) {
    const Math::Vector3d& pivot = TmRegistry.get<TmPivotComponent>(marker).rotatePivot;
    const Math::Vector3d& scale = TmRegistry.get<TmScaleComponent>(marker).value;
    Math::Vector3d p(0.0);
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] != 0.0) p[axis] = pivot[axis] / scale[axis];
    return p;
}

}  // namespace

void Joints(ecs::entity solver) {
    for (const ecs::entity marker : members(solver, TmArchetype::kMarker)) {
        const ecs::entity parent = Scene::getParent(marker);
        if (parent == ecs::null) continue;
        Math::Matrix4d child;
        if (!readRest(marker, solver, child)) {
            warn(fmt::format("Failed to get rest matrix for child {} @ {}", marker, solver));
            continue;
        }
        Math::Matrix4d parentRest;
        if (!readRest(parent, solver, parentRest)) {
            warn(fmt::format("Failed to get rest matrix for parent {} or {}", parent, marker));
            continue;
        }
        const Math::Vector3d pivot = unscaledPivot(marker);
        Math::preTranslate(child, pivot);

        const auto& ui = TmRegistry.get<TmMarkerUIComponent>(marker);
        auto& joint = TmRegistry.get<TmJointComponent>(marker);
        joint.parentFrame = Math::descaleMatrix(ui.parentFrame);
        joint.childFrame = Math::descaleMatrix(ui.childFrame);
        Math::setTranslation(joint.parentFrame, Math::transformPoint(Math::invert(parentRest),
                                                                     Math::translation(child)));
        Math::setTranslation(joint.childFrame, pivot);
    }
}

}  // namespace Tumbra::PostProcess
