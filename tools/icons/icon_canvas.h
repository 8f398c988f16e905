#pragma once

#include <vector>

#include "icons/icon_shapes.h"

namespace Icons {

/// A glyph drawn at some pixel size: shapes are added to or cut from a mask
/// sampled `kSamples` x `kSamples` times per pixel; the pixel's coverage is
/// the share of its samples inside.
class Canvas {
public:
    static constexpr int kSamples = 8;

    explicit Canvas(int pixels);

    void add(const Shape& shape) { paint(shape, true); }
    void cut(const Shape& shape) { paint(shape, false); }

    /// Coverage per pixel, 0 to 255, rows from the top.
    std::vector<unsigned char> coverage() const;
    int pixels() const { return pixels_; }

private:
    void paint(const Shape& shape, bool value);

    int pixels_;
    int samples_;  ///< across the whole glyph
    std::vector<bool> mask_;
};

}  // namespace Icons
