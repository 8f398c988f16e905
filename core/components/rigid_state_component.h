#pragma once

#include "core/components/field_table.h"

namespace Tumbra {

/// What the physics fetch last reported of a body.
struct TmRigidStateComponent {
    bool sleeping = false;
    bool kinematic = false;
};

}  // namespace Tumbra

/// Written by the physics fetch only.
template <>
struct TmFieldTable<Tumbra::TmRigidStateComponent> {
    using C = Tumbra::TmRigidStateComponent;
    static constexpr std::tuple kFields{
        TmComponentField("sleeping", &C::sleeping).readOnly(),
        TmComponentField("kinematic", &C::kinematic).readOnly(),
    };
};
