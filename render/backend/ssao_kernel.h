#pragma once

#include <array>
#include <vector>

namespace Tumbra::Renderer3D::Backend {

/// The number of ambient-occlusion samples.
inline constexpr int kSsaoSampleCount = 16;

/// The sample vectors of the ambient-occlusion kernel (tangent space, three
/// floats each): directions spread over the hemisphere of positive z, the
/// same every run, vector i of length 0.1 + 0.9 (i / 16)^2 so that the
/// samples crowd near the surface point.
const std::vector<std::array<float, 3>>& getSSAOKernel();

}  // namespace Tumbra::Renderer3D::Backend
