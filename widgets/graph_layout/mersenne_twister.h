#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Tumbra::drag::detail {

/// The 32-bit Mersenne Twister (MT19937), giving the same sequence as the
/// standard engine for the same seed. Kept here so that no instantiation of
/// a standard template leaves the library.
class mersenne_twister {
public:
    explicit mersenne_twister(std::uint32_t seed = 5489u) {
        state_[0] = seed;
        for (std::size_t i = 1; i < kSize; ++i)
            state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) +
                        static_cast<std::uint32_t>(i);
    }

    std::uint32_t operator()() {
        if (index_ == kSize) twist();
        std::uint32_t y = state_[index_++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        return y ^ (y >> 18);
    }

    /// A uniform draw from 0 to bound - 1 (bound > 0), by rejection.
    std::uint32_t below(std::uint32_t bound) {
        const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
        std::uint32_t x = (*this)();
        while (x >= limit) x = (*this)();
        return x % bound;
    }

private:
    static constexpr std::size_t kSize = 624;
    static constexpr std::size_t kShift = 397;

    void twist() {
        for (std::size_t i = 0; i < kSize; ++i) {
            const std::uint32_t y =
                (state_[i] & 0x80000000u) | (state_[(i + 1) % kSize] & 0x7fffffffu);
            state_[i] = state_[(i + kShift) % kSize] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
        }
        index_ = 0;
    }

    std::array<std::uint32_t, kSize> state_{};
    std::size_t index_ = kSize;
};

}  // namespace Tumbra::drag::detail
