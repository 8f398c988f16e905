#include "render/backend/viewport_drawables.h"

#include <cstring>

#include "core/components/solver_drawable_component.h"
#include "core/context/context_state.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/options/option_cache.h"

namespace Tumbra::Render {

std::array<std::uint64_t, 2> ViewportDrawables::words() const {
    std::array<std::uint64_t, 2> packed{};
    std::array<std::uint8_t, 16> bytes{};
    std::memcpy(bytes.data(), this, sizeof(*this));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        packed[i / 8] |= std::uint64_t(bytes[i]) << (8 * (i % 8));
    return packed;
}

ViewportDrawables consolidateViewportDrawables(ecs::entity solver) {
    const TmSolverDrawableComponent* found = TmRegistry.try_get<TmSolverDrawableComponent>(solver);
    const TmSolverDrawableComponent draws = found ? *found : TmSolverDrawableComponent{};
    const TmOptionCache& options = TmGlobals->get<TmOptionCache>();
    const bool wireframe = TmGlobals->get<TmRenderStateComponent>().displayStyle ==
                           TmRenderStateComponent::DisplayStyle::kDisplayWireFrame;
    const TmMode mode = Scene::getMode();
    const bool live = mode == TmMode::kLiveMode;

    ViewportDrawables flags;
    flags.markers = draws.drawShapes && options.drawMarkers;
    flags.limits = mode != TmMode::kShapeMode && draws.drawLimits != TmDrawLimits::kNever &&
                   options.drawLimits != 0;
    flags.constraints = wireframe && draws.drawConstraints && options.drawConstraints;
    flags.trajectories = draws.drawTrajectories && options.drawTrajectories;
    flags.animationShaded = live && draws.drawShapes && options.drawAnimationShaded;
    flags.animationOutline = live && draws.drawShapes && options.drawAnimationOutline;
    flags.coms = draws.drawComs;
    flags.fields = draws.drawFields;
    flags.buffer = draws.drawBuffer;
    flags.hierarchy = draws.drawHierarchy;
    flags.contacts = draws.drawContacts;
    flags.inertia = draws.drawInertia;
    flags.ghosts = draws.drawGhosts;
    return flags;
}

}  // namespace Tumbra::Render
