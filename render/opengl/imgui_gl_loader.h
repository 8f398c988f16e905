#pragma once

// Included first into Dear ImGui's OpenGL 3 back end, which is compiled from
// Debian's example source with IMGUI_IMPL_OPENGL_LOADER_CUSTOM: its GL calls
// go through our function table (`loadFunctions` fills it).
#include "render/opengl/gl_functions.h"

using namespace Tumbra::Renderer3D::OpenGL::Functions;
