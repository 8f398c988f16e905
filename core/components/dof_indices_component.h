#pragma once

#include <cstdint>
#include <vector>

#include "core/components/field_table.h"

namespace Tumbra {

/// A marker's degrees of freedom in its character's multibody model, filled
/// by whole-body control.
struct TmDofIndicesComponent {
    std::vector<std::uint32_t> positionDofs;
    std::vector<std::uint32_t> velocityDofs;
};

}  // namespace Tumbra

template <>
struct TmFieldTable<Tumbra::TmDofIndicesComponent> {
    using C = Tumbra::TmDofIndicesComponent;
    static constexpr std::tuple kFields{
        TmComponentField("positionDofs", &C::positionDofs).readOnly(),
        TmComponentField("velocityDofs", &C::velocityDofs).readOnly(),
    };
};
