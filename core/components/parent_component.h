#pragma once

#include "core/components/field_table.h"
#include "core/ecs/entity.h"

/// An entity's parent in the scene graph.
struct TmParentComponent {
    Tumbra::ecs::entity entity{Tumbra::ecs::null};
};

template <>
struct TmFieldTable<TmParentComponent> {
    using C = TmParentComponent;
    static constexpr std::tuple kFields{
        TmComponentField("entity", &C::entity),
    };
};
