#include <gtest/gtest.h>

#include <limits>

#include "core/shared/rect2d.h"

namespace {

using Tumbra::Math::Vector2f;

TEST(SharedRect2D, DefaultIsEmpty) {
    const TmRect2D rect;
    EXPECT_EQ(rect.topLeft, Vector2f(std::numeric_limits<float>::max()));
    EXPECT_EQ(rect.bottomRight, Vector2f(std::numeric_limits<float>::min()));
    EXPECT_FALSE(rect.contains(Vector2f(0, 0)));
}

TEST(SharedRect2D, SizeCentreAndStrictTests) {
    const TmRect2D rect({10, 20}, {30, 60});
    EXPECT_EQ(rect.size(), Vector2f(20, 40));
    EXPECT_EQ(rect.center(), Vector2f(20, 40));
    EXPECT_TRUE(rect.contains({11, 59}));
    EXPECT_FALSE(rect.contains({10, 30}));  // on an edge
    EXPECT_FALSE(rect.contains({20, 60}));
    EXPECT_TRUE(rect.intersects(TmRect2D({29, 59}, {40, 70})));
    EXPECT_FALSE(rect.intersects(TmRect2D({30, 20}, {40, 60})));  // only touching
    EXPECT_TRUE(rect.intersects(TmRect2D({0, 0}, {100, 100})));
}

TEST(SharedRect2D, IntegerRectangle) {
    const TmRect2Di rect{{{1, 2}, {6, 9}}};
    EXPECT_EQ(rect.size(), (TmCoord2D{5, 7}));
    EXPECT_EQ(rect.center(), (TmCoord2D{3, 5}));
    EXPECT_TRUE(rect.contains({2, 8}));
    EXPECT_FALSE(rect.contains({1, 5}));
    EXPECT_FALSE(rect.intersects(TmRect2Di{{{6, 2}, {8, 9}}}));
}

}  // namespace
