#pragma once

#include "core/components/field_table.h"

/// How strongly a joint follows its animation.
struct TmJointAnimation {
    float influence = 0.5f;  ///< 0 to 1
};

template <>
struct TmFieldTable<TmJointAnimation> {
    using C = TmJointAnimation;
    static constexpr std::tuple kFields{
        TmComponentField("influence", &C::influence).between(0, 1),
    };
};
