#include "scene/animation/clip_target.h"

TmStatus TmClipTarget::removeChannel(const std::string& name) {
    return mChannels.erase(name) > 0 ? TmStatus::kSuccess : TmStatus::kFailure;
}
