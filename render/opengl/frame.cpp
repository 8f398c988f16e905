#include "render/opengl/frame.h"

namespace Tumbra::Renderer3D::OpenGL {

void renderFrame() {}

}  // namespace Tumbra::Renderer3D::OpenGL
