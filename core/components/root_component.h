#pragma once

#include <vector>

#include "core/components/field_table.h"
#include "core/ecs/entity.h"

/// The root entity of an entity's chain.
struct TmRootComponent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};

/// A solver's roots.
struct TmRootsComponent {
    std::vector<Tumbra::ecs::entity> entities;
};

template <>
struct TmFieldTable<TmRootComponent> {
    using C = TmRootComponent;
    static constexpr std::tuple kFields{
        TmComponentField("entity", &C::entity).readOnly(),
    };
};

template <>
struct TmFieldTable<TmRootsComponent> {
    using C = TmRootsComponent;
    static constexpr std::tuple kFields{
        TmComponentField("entities", &C::entities).readOnly(),
    };
};
