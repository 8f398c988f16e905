#include "archetypes/anim/anim_system.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "core/components/joint_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "scene/animation/clip_animation.h"
#include "scene/connections/membership.h"
#include "scene/functions/track_fn.h"
#include "scene/hierarchy/parenting.h"

namespace Tumbra::AnimSystem {

namespace {

using Animated = std::unordered_set<ecs::entity>;

/// Moves every animated child of the parent onto its joint anchor, then its
/// own children.
void applyJointProjection(TmAnimationSample& sample, ecs::entity parent, const Animated& animated) {
    for (const ecs::entity child : Scene::getChildren(parent)) {
        if (!animated.contains(child)) continue;
        const auto* joint = TmRegistry.try_get<TmJointComponent>(child);
        const auto p = sample.transforms.find(parent);
        const auto c = sample.transforms.find(child);
        if (!joint || p == sample.transforms.end() || c == sample.transforms.end()) continue;
        const Math::Matrix4d anchor = p->second.matrix * joint->parentFrame;
        c->second.matrix[3] = anchor[3];
        applyJointProjection(sample, child, animated);
    }
}

void fetchClip(ecs::entity clip, int frame, double time, TmAnimationSample& sample) {
    const auto* animation = TmRegistry.try_get<TmClipAnimation>(clip);
    if (!animation) return;
    Animated animated;
    for (const auto& [target, channels] : *animation) {
        const auto channel = channels.getChannels().find("inputMatrix");
        const auto drive = sample.drives.find(target);
        const auto kinematic = sample.transforms.find(target);
        if (channel == channels.getChannels().end() || drive == sample.drives.end() ||
            kinematic == sample.transforms.end())
            continue;
        const Math::Matrix4d m = channel->second.evaluateMatrix(time);
        drive->second.target = m;
        kinematic->second.matrix = m;
        animated.insert(target);
    }
    if (frame <= 0) return;
    std::vector<ecs::entity> tops;
    for (const auto& [entity, transform] : sample.transforms)
        if (!TmRegistry.valid(Scene::getParent(entity))) tops.push_back(entity);
    for (const ecs::entity top : tops) applyJointProjection(sample, top, animated);
}

}  // namespace

TmStatus fetch(ecs::entity solver, int frame, TmAnimationSample& sample) {
    const Host::Interface& host = *Host::getInterface();
    const int absolute = host.getPlaybackRange().at(0) + frame;
    const double listing = static_cast<double>(std::max(absolute, 0));
    for (const ecs::entity track :
         Scene::findMembers(solver, TmArchetype::kAnimationTrack, false)) {
        if (host.getBoolean(track, "mute")) continue;
        for (const ecs::entity clip : TmTrackFn(track).ls(listing))
            fetchClip(clip, frame, static_cast<double>(absolute - host.getInteger(clip, "start")),
                      sample);
    }
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::AnimSystem
