#pragma once

#include "core/components/field_table.h"
#include "core/math/types.h"

namespace Tumbra {

/// The frames a D6 joint was built with (scene scale and auto-orientation
/// applied), in the parent's and the child's body space; the drives read them.
struct _OrientedJointComponent {
    Math::Matrix4d parentFrame{1.0};
    Math::Matrix4d parentFrameInverse{1.0};
    Math::Matrix4d childFrame{1.0};
};

}  // namespace Tumbra

/// Written by the joint builders.
template <>
struct TmFieldTable<Tumbra::_OrientedJointComponent> {
    using C = Tumbra::_OrientedJointComponent;
    static constexpr std::tuple kFields{
        TmComponentField("parentFrame", &C::parentFrame).readOnly(),
        TmComponentField("parentFrameInverse", &C::parentFrameInverse).readOnly(),
        TmComponentField("childFrame", &C::childFrame).readOnly(),
    };
};
