#include "render/opengl/opengl_renderer.h"

#include <string>
#include <utility>

#include "render/opengl/gl_functions.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

/// The running renderer. Not destroyed at exit (see `releaseRenderer`).
OpenGLRenderer* gRenderer = nullptr;

template <typename T>
void resetAll(ResourceRegistry<T>& registry) {
    registry.forEach([](const std::string&, T& record) { record.Reset(); });
}

}  // namespace

OpenGLRenderer::~OpenGLRenderer() {
    if (initialised) glDisable(GL_DEBUG_OUTPUT);
    globalMeshBuffer.Reset();
    resetAll(frameBuffers);
    resetAll(shaders);
    resetAll(storageBuffers);
    resetAll(textures);
    resetAll(textureArrays);
    resetAll(uniformBuffers);
    resetAll(cubemaps);
    resetAll(shadowMaps);
    releaseFixedVertexArrays(fixedVertexArrays);
    releaseStaticMesh(quad);
    releaseStaticMesh(cube);
    for (OpenGLMesh& mesh : detachedMeshes) mesh.Reset();
}

OpenGLRenderer& renderer() {
    if (!gRenderer) gRenderer = new OpenGLRenderer();
    return *gRenderer;
}

void releaseRenderer() {
    delete std::exchange(gRenderer, nullptr);
}

}  // namespace Tumbra::Renderer3D::OpenGL
