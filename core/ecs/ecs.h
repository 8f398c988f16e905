#pragma once

// The entity registry, its views, context and signals, and the event dispatcher.
#include "core/ecs/delegate.h"
#include "core/ecs/dispatcher.h"
#include "core/ecs/entity.h"
#include "core/ecs/entity_registry.h"
#include "core/ecs/signal.h"
#include "core/ecs/type_info.h"
