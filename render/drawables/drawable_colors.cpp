#include "render/drawables/drawable_colors.h"

#include <cmath>

#include "core/components/change_flags.h"
#include "core/components/collision_group_component.h"
#include "core/components/drawable_component.h"
#include "core/components/frozen_component.h"
#include "core/components/live_mask_component.h"
#include "core/components/masked_component.h"
#include "core/components/rigid_component.h"
#include "core/context/application_selection.h"
#include "core/context/context_state.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/context/selection_state.h"
#include "render/drawables/drawable_lookups.h"
#include "render/drawables/drawable_state.h"
#include "scene/connections/member_caches.h"
#include "scene/entities/current_scene.h"
#include "scene/selection/selection_set.h"

namespace Tumbra::Renderer3D {

namespace {

constexpr float kHighlight = 1.4f;

bool meshPending(ecs::entity entity) {
    const auto* changed = TmRegistry.try_get<TmMeshChangedComponent>(entity);
    return changed && changed->render;
}

bool hasModeBits(TmMode mode, std::int32_t bits) {
    return (std::int32_t(mode) & bits) != 0;
}

constexpr std::int32_t kLiveBits = std::int32_t(TmMode::kLiveMode) |
                                   std::int32_t(TmMode::kPerformanceMode) |
                                   std::int32_t(TmMode::kPlaybackMode);

/// The collision-group view: grey, or the colour of the listed group entity
/// whose group the body is in; never lit.
DrawableColors collisionGroupColors(ecs::entity body, ecs::entity solver,
                                    const std::vector<ecs::entity>& groups) {
    DrawableColors colors{Colors::kInactive, Colors::kInactive, false};
    const auto* rigid = TmRegistry.try_get<TmRigidComponent>(body);
    for (ecs::entity group : groups) {
        const auto* value = TmRegistry.try_get<TmCollisionGroupComponent>(group);
        if (rigid && value && rigid->collisionGroup == value->value)
            colors.color = colors.outlineColor = ownColorOf(group);
    }
    if (selectedFlag(solver) || selectedFlag(body)) {
        colors.color = scaledFree(colors.color, kHighlight);
        colors.outlineColor = Colors::kSelection;
    }
    return colors;
}

bool highlighted(ecs::entity body, ecs::entity solver) {
    const auto* group = TmRegistry.try_get<TmGroupComponent>(body);
    const TmSelectionState state = Scene::getSelectionState(body);
    return selectedFlag(solver) || (group && selectedFlag(group->entity)) || selectedFlag(body) ||
           state == TmSelectionState::kLead || state == TmSelectionState::kActive;
}

/// The display types that show a material property as a grey level.
void applyMaterialShade(TmColor& color, const TmRigidComponent& rigid, TmDisplayType type) {
    const float shade = type == TmDisplayType::kMass       ? rigid.displayMass
                        : type == TmDisplayType::kFriction ? rigid.displayFriction
                                                           : rigid.displayRestitution;
    color.r = color.g = color.b = shade;
}

/// Kinematic, else masked, else frozen: the first that holds recolours.
void applySimulationState(DrawableColors& colors, ecs::entity body, ecs::entity solver,
                          const TmRigidComponent* rigid) {
    if (rigid && rigid->kinematic) {
        colors.color = Colors::kInactive;
        if (!selectedFlag(body) && !selectedFlag(solver))
            colors.outlineColor = Colors::kQuietOutline;
    } else if (TmRegistry.all_of<TmMaskedComponent>(body)) {
        colors.color = Colors::kInactive;
    } else if (TmRegistry.all_of<TmFrozenComponent>(body)) {
        const TmColor c = colors.color;
        colors.color = {0.5f * c.r, 0.5f * c.g, 0.5f * c.b + 0.5f, 0.5f * c.a + 0.5f};
    }
}

void applyInteraction(DrawableColors& colors, ecs::entity body, TmMode mode) {
    if (hasModeBits(mode, kLiveBits) && TmRegistry.all_of<TmLiveMaskComponent>(body)) {
        colors.color = Colors::kInactive;
        colors.outlineColor = Colors::kMaskedOutline;
    }
    const auto& manipulator = TmGlobals->get<TmManipulator>();
    const auto& selection = TmGlobals->get<TmSelection>();
    const auto selected = [&] {
        for (ecs::entity e : selection.selected)
            if (e == body) return true;
        return false;
    };
    if (body == manipulator.hovered) {
        const float k = body == selection.pressed ? 1.1f : 0.8f;
        colors.color = scaledFree(colors.color, k);
        colors.outlineColor = scaledFree(colors.outlineColor, k);
    } else if (body == selection.lead) {
        colors.color = scaledFree(colors.color, 1.0f);
        colors.outlineColor = scaledFree(colors.outlineColor, 1.0f);
    } else if (selected()) {
        colors.color = scaledFree(colors.color, 0.5f);
        colors.outlineColor = scaledFree(colors.outlineColor, 0.5f);
    } else if (!hasModeBits(mode, kLiveBits)) {
        colors.color = Colors::kInactive;
        colors.outlineColor = Colors::kQuietOutline;
    }
}

}  // namespace

TmColor scaledFree(const TmColor& color, float k) {
    TmColorHsv hsv = color.toHsv();
    hsv.value *= k;
    return TmColor::fromHsv(hsv);
}

bool _liveOrPerformanceMode() {
    const TmMode mode = Scene::getMode();
    return TmGlobals->get<TmManipulator>().active &&
           (mode == TmMode::kLiveMode || mode == TmMode::kPerformanceMode);
}

DrawableColors _computeColor(ecs::entity body, ecs::entity solver) {
    const auto& groups = TmGlobals->get<TmApplicationSelection>().entities;
    if (!groups.empty()) return collisionGroupColors(body, solver, groups);

    DrawableColors colors{ownColorOf(body), ownColorOf(body), true};
    const TmDisplayType type = effectiveDisplayType(body, solver);
    if (highlighted(body, solver)) {
        colors.color = colors.color._multHelper(kHighlight);
        colors.outlineColor = Colors::kSelection;
    }
    const auto* rigid = TmRegistry.try_get<TmRigidComponent>(body);
    applySimulationState(colors, body, solver, rigid);
    if (meshPending(body)) colors.color = Colors::kPendingMesh;

    const bool interactive =
        TmGlobals->get<TmManipulator>().active && solver == Scene::getCurrentScene();
    if (!interactive) {
        if (rigid && (type == TmDisplayType::kMass || type == TmDisplayType::kFriction ||
                      type == TmDisplayType::kRestitution))
            applyMaterialShade(colors.color, *rigid, type);
        return colors;
    }
    applyInteraction(colors, body, Scene::getMode());
    return colors;
}

DrawableColors _computeClusterColor(ecs::entity cluster, ecs::entity solver,
                                    const TmClusterPieces& pieces, std::uint64_t index) {
    TmColorHsv hsv = ownColorOf(cluster).toHsv();
    float hue = std::fmod(float(index) * pieces.hueShift + hsv.hue, 250.0f);
    if (hue < 0.0f) hue += 360.0f;
    hsv.hue = hue;
    const TmColor piece = TmColor::fromHsv(hsv);

    DrawableColors colors{piece, piece, true};
    const auto* rigid = TmRegistry.try_get<TmRigidComponent>(cluster);
    if (meshPending(cluster))
        colors.color = colors.outlineColor = Colors::kPendingMesh;
    else if (rigid && rigid->kinematic)
        colors.color = Colors::kInactive;
    if (selectedFlag(solver) || selectedFlag(cluster)) {
        colors.color = scaledFree(colors.color, kHighlight);
        colors.outlineColor = Colors::kSelection;
    }
    return colors;
}

}  // namespace Tumbra::Renderer3D
