#pragma once

#include <vector>

#include "core/components/field_table.h"
#include "core/ecs/entity.h"

/// The characters a solver owns; they are destroyed with it.
struct TmDefaultCharactersComponent {
    std::vector<Tumbra::ecs::entity> entities;
};

template <>
struct TmFieldTable<TmDefaultCharactersComponent> {
    using C = TmDefaultCharactersComponent;
    static constexpr std::tuple kFields{
        TmComponentField("entities", &C::entities).readOnly(),
    };
};
