#include "scene/functions/track_fn.h"

#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "scene/connections/membership.h"
#include "scene/entities/entity_printer.h"
#include "scene/properties/property_block.h"
#include "scene/states/entity_state.h"

using Tumbra::ecs::entity;

namespace {

constexpr short kLoopNone = 0;

}  // namespace

std::vector<entity> TmTrackFn::ls(double t) const {
    std::vector<entity> clips;
    for (const entity clip : Tumbra::Scene::findMembers(
             track, TmArchetype::kAnimationClip | TmArchetype::kSimulationClip, false)) {
        if (!Tumbra::Scene::isEnabled(clip) || Tumbra::Scene::isRemoved(clip)) continue;
        const TmPropertyBlock& block = TmRegistry.get<TmPropertyBlock>(clip);
        const bool muted = block.getBoolean("mute");
        const double start = block.getInteger("start");
        const double end = block.getInteger("end");
        if (muted || start > t) continue;
        if (t > end && Tumbra::Host::getInterface()->getEnum(track, "loopMode") == kLoopNone) {
            Tumbra::Logging::acquire(TmLoggingName::kAnimSystem)
                .debug("{} skipped at {}: it ended at {} and {} does not loop", clip, t, end,
                       track);
            continue;
        }
        clips.push_back(clip);
    }
    return clips;
}
