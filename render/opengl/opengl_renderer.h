#pragma once

#include <vector>

#include "render/opengl/cubemap.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/frame_buffer.h"
#include "render/opengl/gl_mesh.h"
#include "render/opengl/gpu_buffer.h"
#include "render/opengl/host_gl_state.h"
#include "render/opengl/mesh_buffer.h"
#include "render/opengl/resource_registry.h"
#include "render/opengl/shader.h"
#include "render/opengl/shadow_map.h"
#include "render/opengl/static_meshes.h"
#include "render/opengl/texture.h"
#include "render/opengl/texture_array.h"

// Everything the OpenGL layer keeps, in one object per start of the
// renderer: the registries of named GPU resources, the host's GL state, the
// meshes, the vertex arrays that belong to no mesh and what the passes made
// once. It is made at its first use (the back end records the host's
// framebuffer into it just before `init`) and destroyed by `destroy`; its
// destructor deletes every GL object it holds, so that a renderer started
// again on a new context begins from a new one and nothing is reset by hand.
// Host thread only, with the context it was made in current.
namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLRenderer {
    ResourceRegistry<OpenGLFrameBuffer> frameBuffers;  ///< "GBuffer", "Shadow", ...
    ResourceRegistry<OpenGLShader> shaders;            ///< "LightingPBR", ...
    ResourceRegistry<OpenGLShadowMap> shadowMaps;      ///< "ShadowMap0", ...
    ResourceRegistry<OpenGLTexture> textures;          ///< "BlueNoise256", ...
    ResourceRegistry<OpenGLTextureArray> textureArrays;
    ResourceRegistry<OpenGLCubemap> cubemaps;
    ResourceRegistry<OpenGLUBO> uniformBuffers;
    ResourceRegistry<OpenGLSSBO> storageBuffers;

    OpenGLHostState hostState;
    std::vector<OpenGLMesh>
        detachedMeshes;                 ///< by mesh index; a slot stays while the renderer does
    OpenGLMeshBuffer globalMeshBuffer;  ///< every mesh of the OpenGL 4 path
    FixedVertexArrays fixedVertexArrays;
    StaticMesh quad;
    StaticMesh cube;
    bool environmentPrepared = false;  ///< the image-based environment was made (or tried)
    bool initialised = false;          ///< between a successful `init` and `destroy`

    OpenGLRenderer() = default;
    OpenGLRenderer(const OpenGLRenderer&) = delete;
    OpenGLRenderer& operator=(const OpenGLRenderer&) = delete;
    /// Deletes every GL object of the renderer (and, when it was
    /// initialised, turns GL debug output off).
    ~OpenGLRenderer();
};

/// The running renderer, made when there is none.
OpenGLRenderer& renderer();

/// Destroys the running renderer; the next use makes a new one. A renderer
/// still running when the process ends is not destroyed: its GL objects
/// belong to the host's context, which may be gone by then.
void releaseRenderer();

}  // namespace Tumbra::Renderer3D::OpenGL
