#include "render/opengl/fixed_vertex_arrays.h"

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/gpu_buffer.h"
#include "render/opengl/vertex_layouts.h"

namespace Tumbra::Renderer3D::OpenGL {

GLuint gImmediateVAO = 0;
GLuint gInstanceVBO = 0;
GLuint gLinesVAO = 0;
GLuint gLinesVBO = 0;
GLuint gGridVAO = 0;
GLuint gGridVBO = 0;
GLuint gFullscreenTriangleVAO = 0;

namespace {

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
    glBindVertexArray(gFullscreenTriangleVAO);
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
    uploadLineVertices(gLinesVAO, gLinesVBO, lineVertices);
}

void uploadGrid(const std::vector<LineVertex>& lineVertices) {
    uploadLineVertices(gGridVAO, gGridVBO, lineVertices);
}

GLuint getImmediateVao() {
    return gImmediateVAO;
}

GLuint getInstanceVbo() {
    return gInstanceVBO;
}

GLuint getGridVao() {
    return gGridVAO;
}

GLuint getLinesVao() {
    return gLinesVAO;
}

void _initImmediateVAO() {
    glGenVertexArrays(1, &gImmediateVAO);
    glBindVertexArray(gImmediateVAO);
    glGenBuffers(1, &gInstanceVBO);
    glBindBuffer(GL_ARRAY_BUFFER, gInstanceVBO);
    setInstanceAttributes();
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void initFullscreenTriangle() {
    glGenVertexArrays(1, &gFullscreenTriangleVAO);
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

void releaseFixedVertexArrays() {
    deleteBuffer(gInstanceVBO);
    deleteVertexArray(gImmediateVAO);
    deleteBuffer(gLinesVBO);
    deleteVertexArray(gLinesVAO);
    deleteBuffer(gGridVBO);
    deleteVertexArray(gGridVAO);
    deleteVertexArray(gFullscreenTriangleVAO);
}

void _deleteVAO(GLuint vao) {
    if (vao != 0) glDeleteVertexArrays(1, &vao);
}

}  // namespace Tumbra::Renderer3D::OpenGL
