#pragma once

#include <cstdint>
#include <vector>

namespace Tumbra {

/// A marker's degrees of freedom in its character's multibody model, filled
/// by whole-body control.
struct TmDofIndicesComponent {
    std::vector<std::uint32_t> positionDofs;
    std::vector<std::uint32_t> velocityDofs;
};

}  // namespace Tumbra
