#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "geometry/capsule.h"
#include "geometry/checks.h"
#include "geometry/limit_shapes.h"
#include "geometry/lines.h"
#include "geometry/sphere.h"

using namespace Tumbra::Geometry;

TEST(GeometryBadInput, GeneratorsRefuseCountsAndAnglesOutOfRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A negative count from a script arrives as a huge unsigned value.
    const auto fromScript = [](int count) { return static_cast<unsigned>(count); };
    const TmColor red(1, 0, 0, 1);
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"sphere rings 0", [] { Sphere3DSolid(0, 8); }},
        {"sphere rings 1", [] { Sphere3DSolid(1, 8); }},
        {"sphere segments 2", [] { Sphere3DSolid(8, 2); }},
        {"sphere rings above the limit", [] { Sphere3DSolid(kMaxCount + 1, 8); }},
        {"sphere segments -1", [&] { Sphere3DSolid(8, fromScript(-1)); }},
        {"wire sphere rings 0", [] { Sphere3DWireframe(0, 8); }},
        {"wire sphere segments -5", [&] { Sphere3DWireframe(8, fromScript(-5)); }},
        {"capsule segments above the limit", [] { Capsule3DSolid(4, 1, kMaxCount + 1, 1.0); }},
        {"capsule negative half length", [] { Capsule3DSolid(4, 1, 8, -0.5); }},
        {"capsule NaN half length", [&] { Capsule3DSolid(4, 1, 8, nan); }},
        {"wire capsule infinite half length", [&] { Capsule3DWireframe(4, 1, 8, inf); }},
        {"wire capsule rings -1", [&] { Capsule3DWireframe(fromScript(-1), 1, 8, 1.0); }},
        {"arc count 0", [] { ArcLineStrip(1.0, 0); }},
        {"arc count 1", [] { ArcLineStrip(1.0, 1); }},
        {"arc count -1", [&] { ArcLineStrip(1.0, fromScript(-1)); }},
        {"arc NaN angle", [&] { ArcLineStrip(nan, 8); }},
        {"twist NaN minimum", [&] { TwistWireframe2(nan, 1.0, red); }},
        {"twist infinite maximum", [&] { TwistWireframe2(0.0, inf, red); }},
        {"swing NaN", [&] { SwingWireframe2(0.5, nan, red); }},
        {"csphere NaN radius", [&] { CSphere(1.0, nan, 1.0, 0); }},
        {"csphere infinite length", [&] { CSphere(inf, 1.0, 1.0, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.call(), std::invalid_argument);
    }
}

TEST(GeometryBadInput, LimitCountsAreAccepted) {
    EXPECT_EQ(Sphere3DSolid(2, kMaxCount).vertices.size(), 2u + kMaxCount);
    EXPECT_EQ(ArcLineStrip(0.5, kMaxCount).size(), kMaxCount);
}

TEST(GeometryBadInput, MessageNamesTheFunctionArgumentAndLimit) {
    try {
        Sphere3DSolid(8, static_cast<unsigned>(-1));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Sphere3DSolid: segments is 4294967295, expected 3 to 512");
    }
}
