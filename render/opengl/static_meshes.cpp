#include "render/opengl/static_meshes.h"

#include "render/opengl/gl_functions.h"
#include "render/opengl/opengl_renderer.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

StaticMesh makeQuad() {
    StaticMesh quad;
    glGenVertexArrays(1, &quad.vertexArray);
    glGenBuffers(1, &quad.vertexBuffer);
    glBindVertexArray(quad.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, quad.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kQuadVertices), kQuadVertices.data(), GL_STATIC_DRAW);
    constexpr GLsizei kStride = 4 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    return quad;
}

StaticMesh makeCube() {
    StaticMesh cube;
    glGenVertexArrays(1, &cube.vertexArray);
    glGenBuffers(1, &cube.vertexBuffer);
    glGenBuffers(1, &cube.indexBuffer);
    glBindVertexArray(cube.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, cube.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCubeVertices), kCubeVertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cube.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kCubeIndices), kCubeIndices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    return cube;
}

}  // namespace

void drawQuad() {
    StaticMesh& quad = renderer().quad;
    if (quad.vertexArray == 0) quad = makeQuad();
    glBindVertexArray(quad.vertexArray);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

void drawCube() {
    StaticMesh& cube = renderer().cube;
    if (cube.vertexArray == 0) cube = makeCube();
    glBindVertexArray(cube.vertexArray);
    glDrawElements(GL_TRIANGLES, GLsizei(kCubeIndices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void releaseStaticMesh(StaticMesh& mesh) {
    if (mesh.vertexArray != 0) glDeleteVertexArrays(1, &mesh.vertexArray);
    for (GLuint* buffer : {&mesh.vertexBuffer, &mesh.indexBuffer})
        if (*buffer != 0) glDeleteBuffers(1, buffer);
    mesh = {};
}

}  // namespace Tumbra::Renderer3D::OpenGL
