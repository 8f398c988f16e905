#include "core/shared/color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

::testing::AssertionResult near(const TmColor& a, const TmColor& b) {
    const float tolerance = 1e-6f;
    if (std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
        std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs (" << b.r << ", "
           << b.g << ", " << b.b << ", " << b.a << ")";
}

TEST(SharedColor, BrightnessScalingKeepsHueAndSaturation) {
    struct Case {
        TmColor in;
        float factor;
        TmColor out;
    };
    const Case cases[] = {
        {{0.25f, 0.5f, 0.125f, 0.3f}, 2.0f, {0.5f, 1.0f, 0.25f, 1.0f}},
        {{0.5f, 0.25f, 0.0f, 0.3f}, 0.5f, {0.25f, 0.125f, 0.0f, 1.0f}},
        {{0.5f, 0.25f, 0.0f, 1.0f}, 4.0f, {1.0f, 0.5f, 0.0f, 1.0f}},  // capped, hue kept
        {{0.0f, 0.0f, 0.0f, 0.0f}, 3.0f, {0.0f, 0.0f, 0.0f, 1.0f}},   // black stays black
        {{0.2f, 0.4f, 0.8f, 0.5f}, 1.0f, {0.2f, 0.4f, 0.8f, 1.0f}},
        {{0.8f, 0.2f, 0.6f, 0.5f}, 0.5f, {0.4f, 0.1f, 0.3f, 1.0f}},  // magenta sector
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(c.in._multHelper(c.factor), c.out));
        EXPECT_TRUE(near(c.in * c.factor, c.out));
    }
    const TmColor nan = TmColor(0.5f, 0.25f, 0.0f) * std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(near(nan, {1.0f, 0.5f, 0.0f, 1.0f}));
}

TEST(SharedColor, HsvConversions) {
    const TmColorHsv hsv = TmColor(0.25f, 0.5f, 0.125f).toHsv();
    EXPECT_FLOAT_EQ(hsv.hue, 100.0f);
    EXPECT_FLOAT_EQ(hsv.saturation, 0.75f);
    EXPECT_FLOAT_EQ(hsv.value, 0.5f);
    EXPECT_FLOAT_EQ(TmColor(1.0f, 0.0f, 0.5f).toHsv().hue, 330.0f);  // b > g wraps
    EXPECT_EQ(TmColor(0.3f, 0.3f, 0.3f).toHsv().hue, 0.0f);
    EXPECT_TRUE(
        near(TmColor::fromHsv({400.0f, 0.7f, 0.7f}), TmColor::fromHsv({40.0f, 0.7f, 0.7f})));
    EXPECT_TRUE(
        near(TmColor::fromHsv({-320.0f, 0.7f, 0.7f}), TmColor::fromHsv({40.0f, 0.7f, 0.7f})));
    EXPECT_EQ(TmColor::fromHsv({0.0f, 0.0f, 0.0f}).a, 1.0f);
}

TEST(SharedColor, PacksRedInTheLowestByte) {
    EXPECT_EQ(TmColor(1.0f, 0.0f, 0.0f, 1.0f).toHex(), 0xFF0000FFu);
    EXPECT_EQ(TmColor(2.0f, -1.0f, 0.5f, 0.5f).toHex(), 0x7F7F00FFu);
    EXPECT_EQ(TmColor(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1).toHex(), 0xFF000000u);
    EXPECT_TRUE(near(TmColor::fromHex(0xFF5DFF0Eu), {14.0f / 255, 1.0f, 93.0f / 255, 1.0f}));
    for (std::uint32_t byte = 0; byte != 256; ++byte) {
        for (const int shift : {0, 8, 16, 24}) {
            const std::uint32_t packed = (byte << shift) | (0x5A5A5A5Au & ~(0xFFu << shift));
            EXPECT_EQ(TmColor::fromHex(packed).toHex(), packed);
        }
    }
}

TEST(SharedColor, Construction) {
    EXPECT_EQ(TmColor(0.2f, 0.4f, 0.6f).a, 1.0f);
    EXPECT_EQ(TmColor(), TmColor(0, 0, 0, 0));
}

}  // namespace
