#pragma once

// What the 2D renderer, which includes no GL header, needs to start Dear
// ImGui's OpenGL 3 back end (<backends/imgui_impl_opengl3.h>), whose GL calls
// go through the renderer's function table.
namespace Tumbra::Renderer3D::OpenGL {

/// Fills the function table from the current context; false without one.
bool loadInterfaceFunctions();

}  // namespace Tumbra::Renderer3D::OpenGL
