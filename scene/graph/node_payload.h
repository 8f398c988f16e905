#pragma once

#include "core/ecs/entity.h"

class TmProperty;

/// What a graph node stands for: its entity and, in the dependency graph, its
/// property (in the scene graph a marker's "inputMatrix", null otherwise).
struct _NodePayload {
    Tumbra::ecs::entity entity = Tumbra::ecs::null;
    TmProperty* property = nullptr;
};
