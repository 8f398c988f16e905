#pragma once

#include <GL/glcorearb.h>

#include <cstdint>
#include <string>
#include <vector>

#include "render/opengl/cubemap.h"
#include "render/opengl/frame_buffer.h"
#include "render/opengl/gpu_buffer.h"
#include "render/opengl/resource_registry.h"
#include "render/opengl/shader.h"
#include "render/opengl/shadow_map.h"
#include "render/opengl/texture.h"
#include "render/opengl/texture_array.h"

// The create and get operations over the registries of named GPU resources
// that the running renderer holds (opengl_renderer.h). Every get of a
// missing name writes "Failed to get <kind>: " and the name to the warning
// stream and returns null; callers skip their work on null. Every create
// first stores an empty record under the name (the GL objects of a replaced
// record are not released), then builds it.
namespace Tumbra::Renderer3D::OpenGL {

/// An empty framebuffer (label "undefined") for the caller to build.
OpenGLFrameBuffer& createFrameBuffer(const std::string& name);
/// A program of that group and sources, not compiled.
void createShader(const std::string& group, const std::string& name,
                  const std::vector<std::string>& sources);
/// A texture made by `OpenGLTexture::Create` with the rest of the arguments.
void createTexture(const std::string& name, std::int32_t width, std::int32_t height,
                   GLenum internalFormat, GLenum format, GLenum dataType, GLenum minFilter,
                   GLenum magFilter, GLenum wrapMode, const void* data);
/// An empty texture.
OpenGLTexture& createTexture(const std::string& name);
/// A texture from a compiled-in image.
void createTextureFromResource(const std::string& name, const std::string& fileName);
/// A texture array from compiled-in images.
void createTextureArray(const std::string& name, const std::vector<std::string>& fileNames,
                        GLenum minFilter, GLenum magFilter, GLenum wrapMode);
/// A cube map with its storage allocated.
void createCubemap(const std::string& name, std::uint32_t size, GLenum minFilter, GLenum magFilter,
                   GLenum internalFormat, bool mipmaps);
/// A shadow map of size x size pixels.
void createShadowMap(const std::string& name, std::uint32_t size);
/// Resets every shadow map, then makes "ShadowMap0" to "ShadowMap<n-1>" for
/// the back end's cascade count n.
void createShadowMaps(std::uint32_t size);
/// The same for `cascadeCount` cascades.
void createShadowMaps(std::uint32_t size, std::uint32_t cascadeCount);
/// A uniform buffer of `size` bytes.
void createUBO(const std::string& name, std::int64_t size);
/// An empty storage buffer (made on its first update).
OpenGLSSBO& createSSBO(const std::string& name);

OpenGLFrameBuffer* getFrameBuffer(const std::string& name);
OpenGLShader* getShader(const std::string& name);
OpenGLShadowMap* getShadowMap(const std::string& name);
OpenGLTexture* getTexture(const std::string& name);
OpenGLTextureArray* getTextureArray(const std::string& name);
OpenGLCubemap* getCubemap(const std::string& name);
OpenGLUBO* getUBO(const std::string& name);
OpenGLSSBO* getSSBO(const std::string& name);

/// Updates the named storage buffer with `size` bytes; 0 bytes do nothing.
void updateSSBO(const std::string& name, std::int64_t size, const void* data);
/// Binds the named storage buffer to an indexed shader-storage point.
void bindSSBO(const std::string& name, GLuint bindingPoint);

/// Loads every program in creation order, all of them; 1 when any failed.
std::uint16_t loadShaders();
/// Reloads every program from the reload folder captured at load, when one
/// is set (TUMBRA_SHADER_PATH); otherwise touches no file.
void hotloadShaders();

}  // namespace Tumbra::Renderer3D::OpenGL
