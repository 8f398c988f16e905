#include "render/backend/raytracing/blue_noise.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Tumbra::Renderer3D::Raytracing {

namespace {

/// The binary pattern of void and cluster with the energy of its set texels:
/// a Gaussian of each set texel, summed over the torus.
class Pattern {
public:
    explicit Pattern(int size) : size_(size), set_(size * size, 0), energy_(size * size, 0.0f) {
        constexpr float kSigma = 1.5f;  // texels
        for (int d = -kRadius; d <= kRadius; ++d)
            kernel_.push_back(std::exp(-float(d * d) / (2.0f * kSigma * kSigma)));
    }

    int count() const { return size_ * size_; }
    bool isSet(int texel) const { return set_[texel] != 0; }

    /// Sets or clears a texel and updates the energy around it.
    void toggle(int texel) {
        const float sign = set_[texel] ? -1.0f : 1.0f;
        set_[texel] ^= 1;
        const int x0 = texel % size_;
        const int y0 = texel / size_;
        for (int dy = -kRadius; dy <= kRadius; ++dy) {
            const int y = (y0 + dy + size_) % size_;
            for (int dx = -kRadius; dx <= kRadius; ++dx) {
                const int x = (x0 + dx + size_) % size_;
                energy_[y * size_ + x] += sign * kernel_[dy + kRadius] * kernel_[dx + kRadius];
            }
        }
    }

    /// The set texel of highest energy (the tightest cluster).
    int tightestCluster() const { return extreme(true, std::greater<float>()); }
    /// The clear texel of lowest energy (the largest void).
    int largestVoid() const { return extreme(false, std::less<float>()); }

private:
    static constexpr int kRadius = 5;  ///< texels; the Gaussian is cut beyond

    template <typename Better>
    int extreme(bool set, Better better) const {
        int best = -1;
        for (int texel = 0; texel < count(); ++texel)
            if (isSet(texel) == set && (best < 0 || better(energy_[texel], energy_[best])))
                best = texel;
        return best;
    }

    int size_;
    std::vector<unsigned char> set_;
    std::vector<float> energy_;
    std::vector<float> kernel_;
};

/// A random tenth of the texels, spread evenly by swapping the tightest
/// cluster into the largest void until that undoes itself.
Pattern initialPattern(int size, std::uint32_t seed) {
    Pattern pattern(size);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> texels(0, pattern.count() - 1);
    const int wanted = std::max(1, pattern.count() / 10);
    for (int placed = 0; placed < wanted;) {
        const int texel = texels(random);
        if (!pattern.isSet(texel)) {
            pattern.toggle(texel);
            ++placed;
        }
    }
    for (;;) {
        const int cluster = pattern.tightestCluster();
        pattern.toggle(cluster);
        const int gap = pattern.largestVoid();
        pattern.toggle(gap);
        if (gap == cluster) return pattern;
    }
}

}  // namespace

std::vector<float> makeBlueNoise(int size, std::uint32_t seed) {
    const Pattern initial = initialPattern(size, seed);
    const int count = size * size;
    std::vector<int> rank(count, 0);
    int ones = 0;
    for (int texel = 0; texel < count; ++texel) ones += initial.isSet(texel);

    // The initial texels, ranked from the last down by removing clusters.
    Pattern pattern = initial;
    for (int r = ones - 1; r >= 0; --r) {
        const int cluster = pattern.tightestCluster();
        pattern.toggle(cluster);
        rank[cluster] = r;
    }
    // The rest, ranked upwards by filling the largest void each time; past
    // half full the voids are the clusters of the clear texels.
    pattern = initial;
    for (int r = ones; r < count; ++r) {
        const int gap = pattern.largestVoid();
        pattern.toggle(gap);
        rank[gap] = r;
    }

    std::vector<float> values(count);
    for (int texel = 0; texel < count; ++texel) values[texel] = float(rank[texel]) / float(count);
    return values;
}

std::vector<float> Get64x64BlueNoise() {
    constexpr int kSize = 64;
    const std::vector<float> red = makeBlueNoise(kSize, 1);
    const std::vector<float> green = makeBlueNoise(kSize, 2);
    std::vector<float> texels(2 * kSize * kSize);
    for (int texel = 0; texel < kSize * kSize; ++texel) {
        texels[2 * texel] = red[texel];
        texels[2 * texel + 1] = green[texel];
    }
    return texels;
}

}  // namespace Tumbra::Renderer3D::Raytracing
