#pragma once

#include "core/shared/enums.h"

namespace Tumbra::Archetypes {

/// Creates the archetype registry in the context and registers one object
/// per archetype, in start-up's order; kSuccess.
TmStatus init();

}  // namespace Tumbra::Archetypes
