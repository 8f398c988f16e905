#include "archetypes/timeline/simulation_clip.h"

#include <cstdint>

#include "archetypes/common/start_state.h"
#include "archetypes/sequencer/sequencer.h"
#include "core/context/context_state.h"
#include "core/host/host_interface.h"
#include "scene/connections/membership.h"
#include "scene/evaluation/compute.h"
#include "scene/frames/frames.h"

namespace Tumbra {

namespace {

/// The frame the clip plays at: the current scene's buffer index in Live
/// Mode, else the host's relative frame.
std::int64_t currentFrame(Host::Interface& host) {
    if (Scene::getMode() == TmMode::kLiveMode)
        return static_cast<std::int64_t>(Scene::getCurrentIndex(ecs::null));
    return host.getRelativeFrame();
}

}  // namespace

ecs::entity TmSimulationClip::create(const std::string& name) const {
    const ecs::entity clip = Base::create(name);
    TmRegistry.emplace<TmSequencer>(clip, clip);
    return clip;
}

TmStatus TmSimulationClip::compute(ecs::entity entity, TmProperty* property,
                                   Host::Interface* host) const {
    return StartState::compute(property, [&] {
        for (const ecs::entity note : Scene::findMembers(entity, TmArchetype::kNote, false))
            (void)Scene::compute(note, "startState");  // logs its own failures
        TmClipComponent& range = TmRegistry.get<TmClipComponent>(entity);
        range.start = host->getInteger(entity, "start");
        range.end = host->getInteger(entity, "end");
        range.mute = host->getBoolean(entity, "mute");
        TmRegistry.get<TmColorComponent>(entity).value = host->getColor(entity, "color");
        const double t = static_cast<double>(currentFrame(*host) - range.start);
        std::vector<TmClipEvent> events = TmRegistry.get<TmSequencer>(entity).update(t);
        TmRegistry.replace<TmClipEvents>(entity, TmClipEvents{std::move(events)});
        return true;
    });
}

}  // namespace Tumbra
