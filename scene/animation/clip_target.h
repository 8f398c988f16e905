#pragma once

#include <string>
#include <unordered_map>

#include "core/shared/enums.h"
#include "scene/animation/clip_channel.h"

/// The channels of one target entity in a clip, by channel name (the name
/// of the animated property).
class TmClipTarget {
public:
    using Channels = std::unordered_map<std::string, TmClipChannel>;

    /// The target's own map; looking a name up with [] adds an empty channel.
    Channels& getChannels() { return mChannels; }
    const Channels& getChannels() const { return mChannels; }

    /// kSuccess when the channel and its curves were removed, kFailure when there was none.
    TmStatus removeChannel(const std::string& name);

private:
    Channels mChannels;
};
