#include "render/opengl/registries.h"

#include <ostream>

#include "core/logging/output_streams.h"
#include "core/util/environment_variables.h"
#include "render/backend/shadow_cascades.h"
#include "render/opengl/opengl_renderer.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

template <typename T>
T* getOrReport(ResourceRegistry<T>& registry, const std::string& name, const char* message) {
    T* record = registry.find(name);
    if (!record) getLoggingErrorStream() << message << name << '\n';
    return record;
}

}  // namespace

OpenGLFrameBuffer& createFrameBuffer(const std::string& name) {
    return renderer().frameBuffers.store(name);
}

void createShader(const std::string& group, const std::string& name,
                  const std::vector<std::string>& sources) {
    renderer().shaders.store(name, OpenGLShader(group, sources));
}

void createTexture(const std::string& name, std::int32_t width, std::int32_t height,
                   GLenum internalFormat, GLenum format, GLenum dataType, GLenum minFilter,
                   GLenum magFilter, GLenum wrapMode, const void* data) {
    renderer().textures.store(name).Create(width, height, internalFormat, format, dataType,
                                           minFilter, magFilter, wrapMode, data);
}

OpenGLTexture& createTexture(const std::string& name) {
    return renderer().textures.store(name);
}

void createTextureFromResource(const std::string& name, const std::string& fileName) {
    renderer().textures.store(name).CreateFromResource(fileName);
}

void createTextureArray(const std::string& name, const std::vector<std::string>& fileNames,
                        GLenum minFilter, GLenum magFilter, GLenum wrapMode) {
    renderer().textureArrays.store(name).CreateFromResources(fileNames, minFilter, magFilter,
                                                             wrapMode);
}

void createCubemap(const std::string& name, std::uint32_t size, GLenum minFilter, GLenum magFilter,
                   GLenum internalFormat, bool mipmaps) {
    renderer().cubemaps.store(name).AllocateStorage(size, minFilter, magFilter, internalFormat,
                                                    mipmaps);
}

void createShadowMap(const std::string& name, std::uint32_t size) {
    renderer().shadowMaps.store(name).Create(size);
}

void createShadowMaps(std::uint32_t size) {
    createShadowMaps(size, Backend::getShadowMapCascadeCount());
}

void createShadowMaps(std::uint32_t size, std::uint32_t cascadeCount) {
    renderer().shadowMaps.forEach([](const std::string&, OpenGLShadowMap& map) { map.Reset(); });
    for (std::uint32_t i = 0; i < cascadeCount; ++i)
        createShadowMap("ShadowMap" + std::to_string(i), size);
}

void createUBO(const std::string& name, std::int64_t size) {
    renderer().uniformBuffers.store(name).Create(size);
}

OpenGLSSBO& createSSBO(const std::string& name) {
    return renderer().storageBuffers.store(name);
}

OpenGLFrameBuffer* getFrameBuffer(const std::string& name) {
    return getOrReport(renderer().frameBuffers, name, "Failed to get framebuffer: ");
}

OpenGLShader* getShader(const std::string& name) {
    return getOrReport(renderer().shaders, name, "Failed to get shader: ");
}

OpenGLShadowMap* getShadowMap(const std::string& name) {
    return getOrReport(renderer().shadowMaps, name, "Failed to get shadow map: ");
}

OpenGLTexture* getTexture(const std::string& name) {
    return getOrReport(renderer().textures, name, "Failed to get texture: ");
}

OpenGLTextureArray* getTextureArray(const std::string& name) {
    return getOrReport(renderer().textureArrays, name, "Failed to get texture array: ");
}

OpenGLCubemap* getCubemap(const std::string& name) {
    return getOrReport(renderer().cubemaps, name, "Failed to get cubemap: ");
}

OpenGLUBO* getUBO(const std::string& name) {
    return getOrReport(renderer().uniformBuffers, name, "Failed to get UBO: ");
}

OpenGLSSBO* getSSBO(const std::string& name) {
    return getOrReport(renderer().storageBuffers, name, "Failed to get SSBO: ");
}

void updateSSBO(const std::string& name, std::int64_t size, const void* data) {
    OpenGLSSBO* buffer = getSSBO(name);
    if (buffer && size != 0) buffer->Update(size, data);
}

void bindSSBO(const std::string& name, GLuint bindingPoint) {
    if (OpenGLSSBO* buffer = getSSBO(name)) buffer->Bind(bindingPoint);
}

std::uint16_t loadShaders() {
    std::uint16_t status = 0;
    renderer().shaders.forEach([&](const std::string&, OpenGLShader& shader) {
        if (shader.Load() != 0) status = 1;
    });
    return status;
}

void hotloadShaders() {
    if (!Environment::gShaderPath) return;
    renderer().shaders.forEach([](const std::string&, OpenGLShader& shader) {
        shader.Hotload(*Environment::gShaderPath);
    });
}

}  // namespace Tumbra::Renderer3D::OpenGL
