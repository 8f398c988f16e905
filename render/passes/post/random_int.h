#pragma once

#include <cstdint>
#include <random>

// Uniform integers for the noise seeds of the passes. Each pass owns its
// engine (a 32-bit Mersenne Twister seeded once from the system's random
// device), so that one pass's draws do not shift another's. Engines and
// seeds are process-wide: a seed is redrawn on every changed frame, and the
// first frame of a new renderer always is one, so none outlives a renderer
// in effect.
namespace Tumbra::Renderer3D::OpenGL {

/// The largest noise seed, 2^24 - 1.
inline constexpr int kMaxNoiseSeed = 16777215;

/// A uniformly distributed integer in [min, max], inclusive.
inline int uniformInt(std::mt19937& engine, int min, int max) {
    return std::uniform_int_distribution<int>(min, max)(engine);
}

/// An engine seeded from the system's random device.
inline std::mt19937 seededEngine() {
    std::random_device device;
    return std::mt19937(device());
}

/// The post-processing pass's uniform integer in [min, max], inclusive.
int randomInt(int min, int max);

/// `seed` redrawn from `draw(0, kMaxNoiseSeed)` when the back end reports a
/// changed frame, else kept.
int refreshedNoiseSeed(int seed, int (*draw)(int, int));

}  // namespace Tumbra::Renderer3D::OpenGL
