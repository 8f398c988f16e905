#pragma once

#include "core/shared/enums.h"

namespace Tumbra::Scene {

/// Destroys every entity that is neither a default entity nor owned by the
/// host, newest number first; then the default scene is current, the mode
/// is playback, the selection is empty and Live Mode has its defaults.
/// kSuccess.
TmStatus clear();

}  // namespace Tumbra::Scene
