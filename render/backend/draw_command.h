#pragma once

#include <cstdint>

#include "render/backend/primitive_mode.h"

namespace Tumbra::Renderer3D {

/// One instanced draw of a mesh: `instanceCount` instances from
/// `baseInstance` on in the instance list of the same batch. 16 bytes.
struct DrawCommand {
    std::int32_t meshIndex = -1;
    std::uint32_t instanceCount = 0;
    std::uint32_t baseInstance = 0;  ///< index of the first instance in the instance list
    TmPrimitiveMode primitiveMode = TmPrimitiveMode::kTriangles;
};
static_assert(sizeof(DrawCommand) == 16);

}  // namespace Tumbra::Renderer3D
