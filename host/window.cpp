#include "window.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "core/api/python.h"

namespace Sample {

bool setWindow(int width, int height) {
    const std::string code = "import tumbrac\n"
                             "state = tumbrac.registry.ctx('RenderStateComponent')\n"
                             "state.api = tumbrac.components.RenderStateComponent.kOpenGL4\n"
                             "state.windowWidth = " +
                             std::to_string(width) +
                             "\nstate.windowHeight = " + std::to_string(height) + "\n";
    return TmExecutePython(code) == TmStatus::kSuccess;
}

std::string encodePng(const std::string& rgb, int width, int height) {
    if (width <= 0 || height <= 0 || rgb.size() != std::size_t(width) * std::size_t(height) * 3)
        return {};
    std::string png;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   std::size_t(size));
    };
    const bool written =
        stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), width * 3) != 0;
    return written ? png : std::string();
}

}  // namespace Sample
