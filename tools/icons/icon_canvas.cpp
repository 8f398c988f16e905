#include "icons/icon_canvas.h"

#include <algorithm>
#include <cmath>

namespace Icons {

Canvas::Canvas(int pixels)
    : pixels_(pixels), samples_(pixels * kSamples), mask_(std::size_t(samples_) * samples_) {}

void Canvas::paint(const Shape& shape, bool value) {
    const auto first = [&](double at) {
        return std::clamp(int(std::floor(at * samples_)), 0, samples_);
    };
    const auto last = [&](double at) {
        return std::clamp(int(std::ceil(at * samples_)), 0, samples_);
    };
    for (int y = first(shape.min.y); y < last(shape.max.y); ++y)
        for (int x = first(shape.min.x); x < last(shape.max.x); ++x)
            if (shape.inside({(x + 0.5) / samples_, (y + 0.5) / samples_}))
                mask_[std::size_t(y) * samples_ + x] = value;
}

std::vector<unsigned char> Canvas::coverage() const {
    std::vector<unsigned char> result(std::size_t(pixels_) * pixels_);
    constexpr int kPerPixel = kSamples * kSamples;
    for (int py = 0; py < pixels_; ++py)
        for (int px = 0; px < pixels_; ++px) {
            int count = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    count += mask_[std::size_t(py * kSamples + sy) * samples_ + px * kSamples + sx];
            result[std::size_t(py) * pixels_ + px] =
                static_cast<unsigned char>((count * 255 + kPerPixel / 2) / kPerPixel);
        }
    return result;
}

}  // namespace Icons
