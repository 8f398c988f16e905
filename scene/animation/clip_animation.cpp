#include "scene/animation/clip_animation.h"

TmStatus TmClipAnimation::removeTarget(Tumbra::ecs::entity target) {
    return erase(target) > 0 ? TmStatus::kSuccess : TmStatus::kFailure;
}
