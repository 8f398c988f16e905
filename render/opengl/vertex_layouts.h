#pragma once

#include <cstdint>

// The vertex records bound to shader attributes; each call sets up the
// attributes of the bound vertex array from the buffer bound to
// GL_ARRAY_BUFFER.
namespace Tumbra::Renderer3D::OpenGL {

/// `Vertex` (48 bytes): locations 0 position, 1 normal, 2 smooth normal A,
/// 3 smooth normal B, each three floats.
void setVertexAttributes();

/// `LineVertex` (36 bytes): locations 0 position (three floats), 1 colour
/// (four floats), 2 pixel offset (two floats).
void setLineVertexAttributes();

/// The 96-byte instance record, one per instance: locations 4 to 7 the
/// model matrix columns and 8 the colour (four floats each), 9 the offset
/// data (four integers).
void setInstanceAttributes();
/// The same from the record of instance `baseInstance` on, for a draw that
/// starts there.
void setInstanceAttributesFrom(std::uint32_t baseInstance);

}  // namespace Tumbra::Renderer3D::OpenGL
