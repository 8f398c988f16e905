#include "core/context/registry.h"

Tumbra::ecs::registry TmRegistry;
Tumbra::ecs::context* TmGlobals = &TmRegistry.ctx();
