#pragma once

#include <vector>

#include "core/components/field_table.h"
#include "core/ecs/entity.h"

/// A marker's child entities.
struct TmChildrenComponent {
    std::vector<Tumbra::ecs::entity> entities;
};

template <>
struct TmFieldTable<TmChildrenComponent> {
    using C = TmChildrenComponent;
    static constexpr std::tuple kFields{
        TmComponentField("entities", &C::entities).readOnly(),
    };
};
