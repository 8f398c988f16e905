#include "render/backend/ssao_kernel.h"

#include <cmath>
#include <random>

namespace Tumbra::Renderer3D::Backend {

const std::vector<std::array<float, 3>>& getSSAOKernel() {
    static const std::vector<std::array<float, 3>> kernel = [] {
        // A fixed seed: the kernel, and so the image, is the same every run.
        std::mt19937 random(20240611u);
        std::uniform_real_distribution<double> across(-1.0, 1.0);
        std::uniform_real_distribution<double> up(0.1, 1.0);
        std::vector<std::array<float, 3>> samples;
        while (samples.size() < std::size_t(kSsaoSampleCount)) {
            const double x = across(random), y = across(random), z = up(random);
            const double length = std::sqrt(x * x + y * y + z * z);
            if (length > 1.0) continue;  // uniform over the half ball, not its bounding box
            const double i = double(samples.size()) / kSsaoSampleCount;
            const double scale = (0.1 + 0.9 * i * i) / length;
            samples.push_back({float(x * scale), float(y * scale), float(z * scale)});
        }
        return samples;
    }();
    return kernel;
}

}  // namespace Tumbra::Renderer3D::Backend
