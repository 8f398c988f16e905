#pragma once

#include <cstdint>

namespace Tumbra::Renderer3D::Backend {

/// The number of shadow-map cascades.
constexpr std::uint32_t getShadowMapCascadeCount() {
    return 5;
}

}  // namespace Tumbra::Renderer3D::Backend
