#pragma once

#include <GL/glcorearb.h>

#include <cstdint>
#include <vector>

#include "render/backend/vertex.h"

// The vertex arrays that do not belong to a mesh: immediate drawing with its
// per-instance buffer, thick lines, the ground grid and the empty one a
// fullscreen triangle is drawn from. 0 = none.
namespace Tumbra::Renderer3D::OpenGL {

/// The handles, held by the running renderer (opengl_renderer.h).
struct FixedVertexArrays {
    GLuint immediateVAO = 0;
    GLuint instanceVBO = 0;
    GLuint linesVAO = 0;
    GLuint linesVBO = 0;
    GLuint gridVAO = 0;
    GLuint gridVBO = 0;
    GLuint fullscreenTriangleVAO = 0;
};

/// Replaces the thick-line vertices (made with their vertex array on first
/// use; an empty list keeps the previous contents). Leaves the vertex array
/// bound.
void uploadLines(const std::vector<LineVertex>& lineVertices);
/// The same for the ground grid.
void uploadGrid(const std::vector<LineVertex>& lineVertices);

GLuint getImmediateVao();
GLuint getInstanceVbo();
GLuint getGridVao();
GLuint getLinesVao();

/// Makes the immediate vertex array with its instance buffer (96-byte
/// records, one per instance, at locations 4 to 9).
void _initImmediateVAO();

/// Makes the empty vertex array of the fullscreen triangle.
void initFullscreenTriangle();

/// Draws the triangle that covers the viewport of the render state, with
/// the depth test off.
void drawFullscreenTriangle();
/// The same over a viewport of the given size, pixels.
void drawFullscreenTriangle(std::int32_t width, std::int32_t height);
/// As `drawFullscreenTriangle()` with the depth test on.
void drawFullscreenTriangleWithDepth();

/// Deletes every vertex array and buffer of `arrays` that exists; each
/// handle becomes 0.
void releaseFixedVertexArrays(FixedVertexArrays& arrays);

/// Deletes a vertex array when the handle is not 0 (the handle stays).
void _deleteVAO(GLuint vao);

}  // namespace Tumbra::Renderer3D::OpenGL
