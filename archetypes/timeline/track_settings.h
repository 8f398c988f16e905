#pragma once

#include "core/ecs/entity.h"

namespace Tumbra {
namespace Host {
class Interface;
}

namespace Timeline {

/// The playback settings every track refreshes at its start state, in
/// order: `index`, `muted` ("mute"), `soloed` ("solo"), `monitor` (from
/// "record"), `loopMode` into TmTrackComponent, then the colour. `kinematic`,
/// `instrument`, `uiHeight` and `interpolation` are never read.
void refreshTrack(ecs::entity track, Host::Interface& host);

}  // namespace Timeline
}  // namespace Tumbra
