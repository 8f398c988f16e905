#pragma once

#include <vector>

#include "core/ecs/entity.h"
#include "core/export.h"

/// Which clips of one track (animation or simulation) play at a time: a
/// handle, copied by value, owning nothing.
class TM_API TmTrackFn {
public:
    explicit TmTrackFn(Tumbra::ecs::entity track) : track(track) {}

    /// The track's clip members in member order that play at t (frames):
    /// enabled, not removed, not muted, with "start" <= t, and either
    /// t <= "end" or the track's "loopMode" not kNone (0).
    std::vector<Tumbra::ecs::entity> ls(double t) const;

    Tumbra::ecs::entity track;
};
