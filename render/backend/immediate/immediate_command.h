#pragma once

#include <cstdint>

#include "render/backend/render_item.h"
#include "render/backend/vertex_buffer_data.h"

namespace Tumbra::Renderer3D {

/// One primitive of the immediate-mode queue.
struct ImmediateCommand {
    struct Header {
        std::uint32_t sequence = 0;  ///< place in the queue since the last clear, from 0
    };

    Header header;
    /// The built-in mesh, matrix, colour, thickness and layer of the primitive.
    RenderItem item;
    /// A line's own points (the position of each vertex), joined one to the
    /// next; empty for the built-in meshes.
    VertexBufferData data;
};

}  // namespace Tumbra::Renderer3D
