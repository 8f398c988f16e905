#pragma once

#include "core/components/field_table.h"
#include "core/ecs/entity.h"

/// The root entity of an entity's chain.
struct TmRootComponent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};

template <>
struct TmFieldTable<TmRootComponent> {
    using C = TmRootComponent;
    static constexpr std::tuple kFields{
        TmComponentField("entity", &C::entity).readOnly(),
    };
};
