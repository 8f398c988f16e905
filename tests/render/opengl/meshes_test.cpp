#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "render/gl_test.h"
#include "render/opengl/detached_meshes.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/global_mesh_buffer.h"
#include "render/opengl/opengl_renderer.h"
#include "render/opengl/shader.h"

namespace {

using namespace Tumbra::Renderer3D;
using namespace Tumbra::Renderer3D::OpenGL;

/// (offset, size) of every glBufferSubData call.
std::vector<std::pair<GLintptr, GLsizeiptr>> gSubDataCalls;
PFNGLBUFFERSUBDATAPROC gRealBufferSubData = nullptr;

void APIENTRY recordingBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size,
                                     const void* data) {
    gSubDataCalls.emplace_back(offset, size);
    gRealBufferSubData(target, offset, size, data);
}

/// The byte offset of an attribute of a vertex array (which is left bound).
std::uintptr_t attributeOffset(GLuint vertexArray, GLuint location) {
    glBindVertexArray(vertexArray);
    void* pointer = nullptr;
    glGetVertexAttribPointerv(location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
    return reinterpret_cast<std::uintptr_t>(pointer);
}

/// `count` vertices whose positions number them.
std::vector<Vertex> vertices(std::size_t count, float first = 0.0f) {
    std::vector<Vertex> list(count);
    for (std::size_t i = 0; i < count; ++i) list[i].position = {first + float(i), 0.0f, 0.0f};
    return list;
}

std::vector<std::uint32_t> indices(std::size_t count, std::uint32_t first = 0) {
    std::vector<std::uint32_t> list(count);
    for (std::size_t i = 0; i < count; ++i) list[i] = first + std::uint32_t(i);
    return list;
}

template <typename T>
std::vector<T> read(GLuint buffer, std::size_t first, std::size_t count) {
    std::vector<T> values(count);
    TestGL::glGetNamedBufferSubData(buffer, GLintptr(first * sizeof(T)),
                                    GLsizeiptr(count * sizeof(T)), values.data());
    return values;
}

class Meshes : public GLTest {
protected:
    void TearDown() override {
        if (context) releaseRenderer();
        gSubDataCalls.clear();
        GLTest::TearDown();
    }
};

TEST_F(Meshes, DetachedMeshesAppendReleaseAndRefillTheirSlot) {
    int first = -1, second = -1;
    updateDetachedMesh(first, vertices(3), indices(3));
    updateDetachedMesh(second, vertices(4), indices(6));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ASSERT_EQ(renderer().detachedMeshes.size(), 2u);
    const OpenGLMesh& mesh = renderer().detachedMeshes[1];
    EXPECT_EQ(mesh.vertexCount, 4);
    EXPECT_EQ(mesh.indexCount, 6u);
    EXPECT_EQ(bufferSize(mesh.vertexBuffer), 4 * 48);
    EXPECT_TRUE(TestGL::glIsVertexArray(mesh.vertexArray));

    // Empty indices release the mesh; the slot and the index stay.
    updateDetachedMesh(second, vertices(4), {});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(renderer().detachedMeshes.size(), 2u);
    EXPECT_EQ(renderer().detachedMeshes[1].vertexArray, 0u);
    updateDetachedMesh(second, vertices(2), indices(3));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(renderer().detachedMeshes[1].vertexCount, 2);
    int none = -1;
    updateDetachedMesh(none, {}, {});
    EXPECT_EQ(none, -1);
    EXPECT_EQ(renderer().detachedMeshes.size(), 2u);
    EXPECT_EQ(streams->warnings(), "");
}

TEST_F(Meshes, ADetachedMeshNeverShrinksItsBuffers) {
    int index = -1;
    updateDetachedMesh(index, vertices(100), indices(300));
    updateDetachedMesh(index, vertices(10, 500.0f), indices(30, 7));
    const OpenGLMesh& mesh = renderer().detachedMeshes[0];
    EXPECT_EQ(mesh.vertexCapacity, 100);
    EXPECT_EQ(mesh.indexCapacity, 300);
    EXPECT_EQ(mesh.vertexCount, 10);
    EXPECT_EQ(bufferSize(mesh.vertexBuffer), 100 * 48);
    EXPECT_EQ(read<Vertex>(mesh.vertexBuffer, 9, 1)[0].position[0], 509.0f);
    EXPECT_EQ(read<Vertex>(mesh.vertexBuffer, 10, 1)[0].position[0], 10.0f) << "left as it was";
    EXPECT_EQ(read<std::uint32_t>(mesh.indexBuffer, 0, 1)[0], 7u);

    updateDetachedMesh(index, vertices(150), indices(300));
    EXPECT_EQ(renderer().detachedMeshes[0].vertexCapacity, 150);
    EXPECT_EQ(bufferSize(renderer().detachedMeshes[0].vertexBuffer), 150 * 48);
}

TEST_F(Meshes, MeshLookupsOutOfRangeWarn) {
    int index = -1;
    updateDetachedMesh(index, vertices(3), indices(3));
    EXPECT_EQ(getMeshByIndex(0), &renderer().detachedMeshes[0]);
    EXPECT_EQ(getMeshByIndex(-1), nullptr);
    EXPECT_EQ(getMeshByIndex(1), nullptr);
    EXPECT_EQ(streams->warnings(), "getMeshByIndex() failed, -1 out of range of size 1\n"
                                   "getMeshByIndex() failed, 1 out of range of size 1\n");
}

TEST_F(Meshes, TheSharedBufferGrowsInStepsAndUploadsOnlyTheChangedTail) {
    gRealBufferSubData = glBufferSubData;
    ReplaceFunction<PFNGLBUFFERSUBDATAPROC> recording(glBufferSubData, recordingBufferSubData);
    // 200,016 bytes of vertices: the first step of 262,144.
    std::vector<Vertex> all = vertices(4167);
    std::vector<std::uint32_t> allIndices = indices(30);
    updateGlobalVertexBuffer(all, allIndices, 0, 0);
    EXPECT_EQ(renderer().globalMeshBuffer.vertexCapacity, 262144);
    EXPECT_EQ(bufferSize(renderer().globalMeshBuffer.vertexBuffer), 262144);

    // A second mesh appended: 300,000 bytes outgrow the step, so the buffer
    // is replaced at 524,288 and filled completely.
    const std::int64_t baseVertex = std::int64_t(all.size());
    const std::int64_t firstIndex = std::int64_t(allIndices.size());
    const std::vector<Vertex> added = vertices(6250 - all.size(), 90000.0f);
    all.insert(all.end(), added.begin(), added.end());
    const std::vector<std::uint32_t> addedIndices = indices(12, 40);
    allIndices.insert(allIndices.end(), addedIndices.begin(), addedIndices.end());
    gSubDataCalls.clear();
    updateGlobalVertexBuffer(all, allIndices, baseVertex, firstIndex);
    EXPECT_EQ(renderer().globalMeshBuffer.vertexCapacity, 524288);
    EXPECT_EQ(bufferSize(renderer().globalMeshBuffer.vertexBuffer), 524288);
    ASSERT_EQ(gSubDataCalls.size(), 2u);
    EXPECT_EQ(gSubDataCalls[0], (std::pair<GLintptr, GLsizeiptr>{0, 300000}));
    EXPECT_EQ(gSubDataCalls[1], (std::pair<GLintptr, GLsizeiptr>{firstIndex * 4, 12 * 4}))
        << "the index buffer still fits: only its tail";

    // The mesh reads back at its base vertex and first index.
    const GLuint vertexBuffer = renderer().globalMeshBuffer.vertexBuffer;
    EXPECT_EQ(read<Vertex>(vertexBuffer, std::size_t(baseVertex), 1)[0].position[0], 90000.0f);
    EXPECT_EQ(
        read<std::uint32_t>(renderer().globalMeshBuffer.indexBuffer, std::size_t(firstIndex), 12),
        addedIndices);
    EXPECT_EQ(read<Vertex>(vertexBuffer, 4166, 1)[0].position[0], 4166.0f);

    // Changed from vertex 6000 on, within the capacity: the tail only.
    all[6100].position[0] = -1.0f;
    gSubDataCalls.clear();
    updateGlobalVertexBuffer(all, allIndices, 6000, std::int64_t(allIndices.size()));
    ASSERT_EQ(gSubDataCalls.size(), 1u);
    EXPECT_EQ(gSubDataCalls[0], (std::pair<GLintptr, GLsizeiptr>{6000 * 48, 250 * 48}));
    EXPECT_EQ(read<Vertex>(vertexBuffer, 6100, 1)[0].position[0], -1.0f);
    EXPECT_EQ(renderer().globalMeshBuffer.vertexCount, 6250);
    EXPECT_EQ(renderer().globalMeshBuffer.indexCount, 42);
    EXPECT_EQ(&GetGlobalMeshBuffer(), &renderer().globalMeshBuffer);
}

TEST_F(Meshes, TheSharedBufferCanBeReplacedWholeWithoutShrinking) {
    OpenGLMeshBuffer buffer;
    buffer.ReplaceVertexData(vertices(10), indices(30));
    EXPECT_EQ(buffer.vertexCapacity, 480);
    EXPECT_EQ(buffer.indexCapacity, 120);
    buffer.ReplaceVertexData(vertices(5, 100.0f), indices(6));
    EXPECT_EQ(bufferSize(buffer.vertexBuffer), 480);
    EXPECT_EQ(read<Vertex>(buffer.vertexBuffer, 4, 1)[0].position[0], 104.0f);
    EXPECT_EQ(buffer.vertexCount, 5);
    GLint elements = 0;
    TestGL::glGetVertexArrayiv(buffer.vertexArray, GL_ELEMENT_ARRAY_BUFFER_BINDING, &elements);
    EXPECT_EQ(GLuint(elements), buffer.indexBuffer);
    buffer.ReplaceVertexData({}, {});
    EXPECT_EQ(buffer.vertexArray, 0u);
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
}

TEST_F(Meshes, TheSharedVertexArrayReadsTheVertexLayout) {
    updateGlobalVertexBuffer(vertices(3), indices(3), 0, 0);
    const GLuint vao = renderer().globalMeshBuffer.vertexArray;
    for (GLuint location = 0; location < 4; ++location) {
        GLint enabled = 0, size = 0;
        TestGL::glGetVertexArrayIndexediv(vao, location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        TestGL::glGetVertexArrayIndexediv(vao, location, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size);
        EXPECT_EQ(enabled, 1) << location;
        EXPECT_EQ(size, 3) << location;
        EXPECT_EQ(attributeOffset(vao, location), location * 12) << location;
    }
    GLint elements = 0;
    TestGL::glGetVertexArrayiv(vao, GL_ELEMENT_ARRAY_BUFFER_BINDING, &elements);
    EXPECT_EQ(GLuint(elements), renderer().globalMeshBuffer.indexBuffer);
}

TEST_F(Meshes, LinesAndGridMakeTheirArraysOnFirstUseAndKeepOldContentsWhenEmpty) {
    uploadGrid({});
    EXPECT_NE(getGridVao(), 0u);
    EXPECT_EQ(bufferSize(renderer().fixedVertexArrays.gridVBO), 0);
    std::vector<LineVertex> line(4);
    line[3].offset = {2.0f, -1.0f};
    uploadLines(line);
    EXPECT_EQ(bufferSize(renderer().fixedVertexArrays.linesVBO), 4 * 36);
    uploadLines({});
    EXPECT_EQ(bufferSize(renderer().fixedVertexArrays.linesVBO), 4 * 36);
    GLint vao = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    EXPECT_EQ(GLuint(vao), getLinesVao()) << "left bound";
    GLint size = 0;
    TestGL::glGetVertexArrayIndexediv(getLinesVao(), 1, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size);
    EXPECT_EQ(size, 4);
    EXPECT_EQ(attributeOffset(getLinesVao(), 2), 28u);
}

TEST_F(Meshes, TheImmediateArrayReadsOneInstanceRecordPerInstance) {
    _initImmediateVAO();
    ASSERT_NE(getImmediateVao(), 0u);
    ASSERT_NE(getInstanceVbo(), 0u);
    GLint vao = -1, buffer = -1;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    EXPECT_EQ(vao, 0) << "left unbound";
    EXPECT_EQ(buffer, 0) << "left unbound";
    for (GLuint location = 4; location <= 9; ++location) {
        GLint divisor = 0, stride = 0, integer = -1;
        TestGL::glGetVertexArrayIndexediv(getImmediateVao(), location,
                                          GL_VERTEX_ATTRIB_ARRAY_DIVISOR, &divisor);
        TestGL::glGetVertexArrayIndexediv(getImmediateVao(), location,
                                          GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
        TestGL::glGetVertexArrayIndexediv(getImmediateVao(), location,
                                          GL_VERTEX_ATTRIB_ARRAY_INTEGER, &integer);
        EXPECT_EQ(divisor, 1) << location;
        EXPECT_EQ(stride, 96) << location;
        EXPECT_EQ(integer, location == 9 ? 1 : 0) << location;
    }
    for (GLuint location = 4; location <= 9; ++location)
        EXPECT_EQ(attributeOffset(getImmediateVao(), location), (location - 4) * 16) << location;
}

TEST_F(Meshes, TheFullscreenTriangleCoversTheViewportWithTheDepthTestAsAsked) {
    initFullscreenTriangle();
    OpenGLShader shader("shared", {"gl_fullscreen_triangle.vert", "gl_solid_color.frag"});
    ASSERT_EQ(shader.Load(), 0) << streams->debug();
    shader.Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 1, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    using Pixel = std::array<unsigned char, 4>;
    const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

    renderState().viewportWidth = 32;
    renderState().viewportHeight = 16;
    shader.SetVec3("u_color", 1.0f, 0.0f, 0.0f);
    glEnable(GL_DEPTH_TEST);
    drawFullscreenTriangle();
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(pixel(0, 0), red);
    EXPECT_EQ(pixel(31, 15), red);
    EXPECT_EQ(pixel(32, 0), blue);
    EXPECT_EQ(pixel(0, 16), blue);

    shader.SetVec3("u_color", 0.0f, 1.0f, 0.0f);
    drawFullscreenTriangle(8, 8);
    EXPECT_EQ(pixel(7, 7), green);
    EXPECT_EQ(pixel(8, 8), red);

    drawFullscreenTriangleWithDepth();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(pixel(31, 15), green) << "in front of the cleared depth";
    GLint vao = -1;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    EXPECT_EQ(vao, 0);
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
    shader.Reset();
}

}  // namespace
