#include "render/opengl/fixed_vertex_arrays.h"

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/gpu_buffer.h"
#include "render/opengl/opengl_renderer.h"
#include "render/opengl/vertex_layouts.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

FixedVertexArrays& arrays() {
    return renderer().fixedVertexArrays;
}

void uploadLineVertices(GLuint& vao, GLuint& vbo, const std::vector<LineVertex>& vertices) {
    if (vao == 0) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
    }
    if (vertices.empty()) return;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(LineVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    setLineVertexAttributes();
}

void drawTriangle(std::int32_t width, std::int32_t height, bool depthTest) {
    glViewport(0, 0, width, height);
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glBindVertexArray(arrays().fullscreenTriangleVAO);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void drawOverRenderState(bool depthTest) {
    const auto& state = TmGlobals->get<TmRenderStateComponent>();
    drawTriangle(state.viewportWidth, state.viewportHeight, depthTest);
}

void deleteVertexArray(GLuint& vao) {
    _deleteVAO(vao);
    vao = 0;
}

}  // namespace

void uploadLines(const std::vector<LineVertex>& lineVertices) {
    FixedVertexArrays& fixed = arrays();
    uploadLineVertices(fixed.linesVAO, fixed.linesVBO, lineVertices);
}

void uploadGrid(const std::vector<LineVertex>& lineVertices) {
    FixedVertexArrays& fixed = arrays();
    uploadLineVertices(fixed.gridVAO, fixed.gridVBO, lineVertices);
}

GLuint getImmediateVao() {
    return arrays().immediateVAO;
}

GLuint getInstanceVbo() {
    return arrays().instanceVBO;
}

GLuint getGridVao() {
    return arrays().gridVAO;
}

GLuint getLinesVao() {
    return arrays().linesVAO;
}

void _initImmediateVAO() {
    FixedVertexArrays& fixed = arrays();
    glGenVertexArrays(1, &fixed.immediateVAO);
    glBindVertexArray(fixed.immediateVAO);
    glGenBuffers(1, &fixed.instanceVBO);
    glBindBuffer(GL_ARRAY_BUFFER, fixed.instanceVBO);
    setInstanceAttributes();
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void initFullscreenTriangle() {
    glGenVertexArrays(1, &arrays().fullscreenTriangleVAO);
}

void drawFullscreenTriangle() {
    drawOverRenderState(false);
}

void drawFullscreenTriangle(std::int32_t width, std::int32_t height) {
    drawTriangle(width, height, false);
}

void drawFullscreenTriangleWithDepth() {
    drawOverRenderState(true);
}

void releaseFixedVertexArrays(FixedVertexArrays& arrays) {
    deleteBuffer(arrays.instanceVBO);
    deleteVertexArray(arrays.immediateVAO);
    deleteBuffer(arrays.linesVBO);
    deleteVertexArray(arrays.linesVAO);
    deleteBuffer(arrays.gridVBO);
    deleteVertexArray(arrays.gridVAO);
    deleteVertexArray(arrays.fullscreenTriangleVAO);
}

void _deleteVAO(GLuint vao) {
    if (vao != 0) glDeleteVertexArrays(1, &vao);
}

}  // namespace Tumbra::Renderer3D::OpenGL
