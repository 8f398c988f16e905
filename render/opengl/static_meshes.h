#pragma once

#include <GL/glcorearb.h>

#include <array>
#include <cstdint>

// The small meshes of fullscreen and cube-map passes, made on first use in
// the current context and held by the running renderer (opengl_renderer.h).
namespace Tumbra::Renderer3D::OpenGL {

/// One of them; 0 = none.
struct StaticMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

/// Four vertices (x, y, u, v) of a triangle strip over clip space; locations
/// 0 position (two floats), 1 texture coordinate (two floats).
inline constexpr std::array<float, 16> kQuadVertices = {-1, -1, 0, 0, 1, -1, 1, 0,
                                                        -1, 1,  0, 1, 1, 1,  1, 1};

/// The cube from -1 to 1, four corners (x, y, z) a face: top, bottom, front,
/// back, right, left; location 0 position.
inline constexpr std::array<float, 72> kCubeVertices = {
    -1, 1,  1,  -1, 1,  -1, 1,  1,  -1, 1,  1,  1,   // top (y = 1)
    -1, -1, 1,  -1, -1, -1, 1,  -1, -1, 1,  -1, 1,   // bottom (y = -1)
    -1, 1,  1,  -1, -1, 1,  1,  -1, 1,  1,  1,  1,   // front (z = 1)
    -1, 1,  -1, -1, -1, -1, 1,  -1, -1, 1,  1,  -1,  // back (z = -1)
    1,  1,  -1, 1,  -1, -1, 1,  -1, 1,  1,  1,  1,   // right (x = 1)
    -1, 1,  -1, -1, -1, -1, -1, -1, 1,  -1, 1,  1};  // left (x = -1)

/// Two triangles a face, in the order of the faces.
inline constexpr std::array<std::uint32_t, 36> kCubeIndices = {
    0,  1,  3,  1,  2,  3,  7,  5,  4,  7,  6,  5,  11, 9,  8,  11, 10, 9,
    12, 13, 15, 13, 14, 15, 16, 17, 19, 17, 18, 19, 23, 21, 20, 23, 22, 21};

/// Draws the quad as a triangle strip.
void drawQuad();
/// Draws the cube's 36 indices as triangles.
void drawCube();
/// Deletes the mesh's GL objects; its handles become 0.
void releaseStaticMesh(StaticMesh& mesh);

}  // namespace Tumbra::Renderer3D::OpenGL
