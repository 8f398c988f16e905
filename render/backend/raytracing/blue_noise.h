#pragma once

#include <cstdint>
#include <vector>

namespace Tumbra::Renderer3D::Raytracing {

/// A size x size tile of blue noise (void and cluster on a torus, so that it
/// tiles without seams), rows first: each texel's rank among all texels
/// divided by their count, so the values are 0, 1/n, ..., (n-1)/n and each
/// occurs once. The same seed gives the same tile.
std::vector<float> makeBlueNoise(int size, std::uint32_t seed);

/// A new 64 x 64 tile of two channels (8192 floats, red then green per texel),
/// each channel its own blue-noise tile.
std::vector<float> Get64x64BlueNoise();

}  // namespace Tumbra::Renderer3D::Raytracing
