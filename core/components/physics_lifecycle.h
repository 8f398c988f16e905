#pragma once

#include "core/components/field_table.h"

namespace Tumbra {

/// True until the physics world has made the entity's objects.
struct TmPhysicsNotInitialised {
    bool value = true;
};

/// True until the physics world has released the entity's objects.
struct TmPhysicsNotDestroyed {
    bool value = true;
};

}  // namespace Tumbra

template <>
struct TmFieldTable<Tumbra::TmPhysicsNotInitialised> {
    using C = Tumbra::TmPhysicsNotInitialised;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value).readOnly(),
    };
};

template <>
struct TmFieldTable<Tumbra::TmPhysicsNotDestroyed> {
    using C = Tumbra::TmPhysicsNotDestroyed;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value).readOnly(),
    };
};
