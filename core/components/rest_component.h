#pragma once

#include "core/components/field_table.h"
#include "core/math/types.h"

/// The rest pose of a solver, environment, note, marker or cluster.
struct TmRestComponent {
    Tumbra::Math::Matrix4d matrix{1.0};
};

template <>
struct TmFieldTable<TmRestComponent> {
    using C = TmRestComponent;
    static constexpr std::tuple kFields{
        TmComponentField("matrix", &C::matrix),
    };
};
