#pragma once

#include <vector>

#include "core/components/field_table.h"
#include "core/ecs/entity.h"

/// The scene selection: the lead entity, the selected entities and their
/// active children.
struct TmSelection {
    Tumbra::ecs::entity lead{Tumbra::ecs::null};
    Tumbra::ecs::entity pressed{Tumbra::ecs::null};
    Tumbra::ecs::entity previous{Tumbra::ecs::null};
    std::vector<Tumbra::ecs::entity> selected;        ///< state kActive
    std::vector<Tumbra::ecs::entity> activeChildren;  ///< state kActiveChild
};

/// Changed through the selection functions only.
template <>
struct TmFieldTable<TmSelection> {
    using C = TmSelection;
    static constexpr std::tuple kFields{
        TmComponentField("lead", &C::lead).readOnly(),
        TmComponentField("pressed", &C::pressed).readOnly(),
        TmComponentField("previous", &C::previous).readOnly(),
        TmComponentField("selected", &C::selected).readOnly(),
        TmComponentField("activeChildren", &C::activeChildren).readOnly(),
    };
};
