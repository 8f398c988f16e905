#pragma once

// The joint-limit gizmos drawn as lines into the lighting target, depth
// tested and depth writing, each in the colour its mesh carries in the
// normal slot. Host thread only, with the host's context current.
namespace Tumbra::Renderer3D::OpenGL {

/// The back end's limit items; their meshes are always detached meshes.
void limitsPass();

}  // namespace Tumbra::Renderer3D::OpenGL
