#pragma once

#include <limits>
#include <type_traits>

#include "core/math/types.h"
#include "core/shared/coord2d.h"

/// A rectangle of two corners, y growing downward; the tests are strict, so
/// a point on an edge is outside and rectangles that only touch do not meet.
template <typename Point>
struct TmRectangle {
    Point topLeft{};
    Point bottomRight{};

    Point size() const { return bottomRight - topLeft; }
    /// Halfway between the corners (rounded toward the top left for integers).
    Point center() const {
        const Point size = bottomRight - topLeft;
        if constexpr (std::is_floating_point_v<decltype(size.x)>) {
            return size * 0.5f + topLeft;
        } else {
            return size / 2 + topLeft;
        }
    }
    bool contains(const Point& p) const {
        return p.x < bottomRight.x && p.x > topLeft.x && p.y < bottomRight.y && p.y > topLeft.y;
    }
    bool intersects(const TmRectangle& o) const {
        return o.bottomRight.x > topLeft.x && o.bottomRight.y > topLeft.y &&
               o.topLeft.x < bottomRight.x && o.topLeft.y < bottomRight.y;
    }
};

/// A float rectangle in pixels. The default one is empty: its top left lies
/// at the largest finite float and its bottom right at the smallest positive
/// normal float.
struct TmRect2D : TmRectangle<Tumbra::Math::Vector2f> {
    TmRect2D()
        : TmRectangle{Tumbra::Math::Vector2f(std::numeric_limits<float>::max()),
                      Tumbra::Math::Vector2f(std::numeric_limits<float>::min())} {}
    TmRect2D(const Tumbra::Math::Vector2f& topLeft, const Tumbra::Math::Vector2f& bottomRight)
        : TmRectangle{topLeft, bottomRight} {}
};

/// An integer rectangle of cells.
struct TmRect2Di : TmRectangle<TmCoord2D> {};
