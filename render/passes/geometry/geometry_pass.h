#pragma once

// The lit meshes of the frame into the G-buffer (render/frame/gbuffer.h),
// and on OpenGL 4 the tile mask of the tiles that hold geometry. Host thread
// only, with the host's context current.
namespace Tumbra::Renderer3D::OpenGL {

/// `_gBufferPass`, then `_geometryTileCulling` on OpenGL 4.
void geometryPass();

/// Draws the back end's lit items into the five G-buffer outputs with depth;
/// nothing without items, program or framebuffer. Any DrawAPI but OpenGL 4
/// and WebGL 2 sets the uniforms and draws nothing.
void _gBufferPass();

/// Marks each 32 x 32 tile of "TileData"/"GeometryMask" 1 when a pixel of it
/// holds a G-buffer normal, else 0.
void _geometryTileCulling();

/// The work groups across and down for a viewport of width x height pixels
/// in tiles of `tileSize`: each rounded up.
struct TileGroups {
    unsigned x;
    unsigned y;
};
TileGroups tileGroups(float width, float height, int tileSize);

}  // namespace Tumbra::Renderer3D::OpenGL
