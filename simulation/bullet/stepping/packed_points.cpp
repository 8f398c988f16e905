#include "simulation/bullet/stepping/packed_points.h"

#include <cstring>
#include <type_traits>
#include <utility>

namespace Tumbra::Physics {

static_assert(std::is_trivially_copyable_v<btManifoldPoint>, "points are kept as their bytes");

void PackedPointsWriter::push(const btManifoldPoint& point) {
    PackedPoints::Words words;
    std::memcpy(words.data(), &point, sizeof point);
    std::vector<std::uint64_t>& out = packed_.words_;
    const std::size_t maskAt = out.size();
    out.push_back(0);
    std::uint64_t mask = 0;
    for (int i = 0; i < PackedPoints::kWords; ++i) {
        if (words[i] == last_[i]) continue;
        mask |= std::uint64_t{1} << i;
        out.push_back(words[i]);
    }
    out[maskAt] = mask;
    last_ = words;
    ++packed_.count_;
}

PackedPoints PackedPointsWriter::finish() {
    packed_.words_.shrink_to_fit();
    last_ = {};
    return std::exchange(packed_, {});
}

std::vector<btManifoldPoint> PackedPoints::unpack() const {
    std::vector<btManifoldPoint> points(count_);
    Words words{};
    std::size_t at = 0;
    for (btManifoldPoint& point : points) {
        const std::uint64_t mask = words_[at++];
        for (int i = 0; i < kWords; ++i)
            if (mask & (std::uint64_t{1} << i)) words[i] = words_[at++];
        std::memcpy(static_cast<void*>(&point), words.data(), sizeof point);
    }
    return points;
}

}  // namespace Tumbra::Physics
