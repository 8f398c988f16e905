#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/math/transform.h"
#include "scene/animation/clip_animation.h"

using Tumbra::Math::Matrix4d;
using Tumbra::Math::Quaterniond;
using Tumbra::Math::Vector3d;

namespace {

const Tumbra::CurveEval::Tangent kLinear{Tumbra::CurveEval::TangentType::kLinear, 0.0f, 0.0f};
const Tumbra::CurveEval::Tangent kStep{Tumbra::CurveEval::TangentType::kStep, 0.0f, 0.0f};
const Tumbra::CurveEval::Tangent kFlat{Tumbra::CurveEval::TangentType::kFlat, 0.0f, 0.0f};

// A key on all sixteen element curves, as clips write matrix keys.
void setMatrixKey(TmClipChannel& channel, double t, const Matrix4d& m,
                  Tumbra::CurveEval::Tangent tangent) {
    for (unsigned long i = 0; i < 16; ++i)
        EXPECT_EQ(TmStatus::kSuccess,
                  channel.curves()[i].setKeyframe(
                      t, m[static_cast<int>(i / 4)][static_cast<int>(i % 4)], tangent, tangent));
}

// Translated by (1, 2, 3), unrotated; and translated by (5, -2, 0), a
// quarter turn about Z.
Matrix4d start() {
    return Tumbra::Math::translationMatrix({1.0, 2.0, 3.0});
}
Matrix4d end() {
    Matrix4d m = Tumbra::Math::translationMatrix({5.0, -2.0, 0.0});
    return Tumbra::Math::setRotation(m,
                                     Quaterniond(0.7071067811865476, 0.0, 0.0, 0.7071067811865476));
}

// The pose a fraction w of the way from start() to end(): the translation
// blended linearly, w quarter turns about Z.
Matrix4d between(double w) {
    Matrix4d m = Tumbra::Math::translationMatrix({1.0 + 4.0 * w, 2.0 - 4.0 * w, 3.0 - 3.0 * w});
    const double half = w * std::numbers::pi / 4.0;
    return Tumbra::Math::setRotation(m, Quaterniond(std::cos(half), 0.0, 0.0, std::sin(half)));
}

TmClipChannel channelWithKeys(double t0, double t1, Tumbra::CurveEval::Tangent tangent) {
    TmClipChannel channel;
    setMatrixKey(channel, t0, start(), tangent);
    setMatrixKey(channel, t1, end(), tangent);
    return channel;
}

void expectMatrixNear(const Matrix4d& actual, const Matrix4d& expected, const std::string& what) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(actual[c][r], expected[c][r], 1e-12)
                << what << ": column " << c << " row " << r;
}

}  // namespace

TEST(ClipMatrixChannel, LinearKeysBlendByTheFractionOfTime) {
    const TmClipChannel channel = channelWithKeys(0.0, 10.0, kLinear);
    EXPECT_EQ(channel.evaluateMatrix(-3.0), start());
    EXPECT_EQ(channel.evaluateMatrix(0.0), start());
    EXPECT_EQ(channel.evaluateMatrix(10.0), end());
    EXPECT_EQ(channel.evaluateMatrix(25.0), end());
    expectMatrixNear(channel.evaluateMatrix(2.5), between(0.25), "channel at 2.5");
    expectMatrixNear(channel.evaluateMatrix(7.5), between(0.75), "channel at 7.5");

    // Key times are rounded to whole frames: 0.4 and 9.6 blend as 0 and 10.
    const TmClipChannel rounded = channelWithKeys(0.4, 9.6, kLinear);
    expectMatrixNear(rounded.evaluateMatrix(2.5), between(0.25), "rounded at 2.5");
    // Keys that round to one frame switch at it.
    const TmClipChannel close = channelWithKeys(4.6, 5.4, kLinear);
    EXPECT_EQ(close.evaluateMatrix(4.8), start());
    EXPECT_EQ(close.evaluateMatrix(5.0), end());
}

TEST(ClipMatrixChannel, StepKeysSwitchAtTheRoundedLaterTime) {
    const TmClipChannel channel = channelWithKeys(0.0, 10.4, kStep);
    EXPECT_EQ(channel.evaluateMatrix(9.999), start());
    EXPECT_EQ(channel.evaluateMatrix(10.0), end());
    EXPECT_EQ(channel.evaluateMatrix(10.2), end());
}

// Other tangents ease the blend through a curve from 0 to 1 over the two
// keys: flat tangents give a smoothstep, 0.15625 a quarter of the way.
TEST(ClipMatrixChannel, OtherTangentsEaseTheBlend) {
    const TmClipChannel channel = channelWithKeys(0.0, 10.0, kFlat);
    expectMatrixNear(channel.evaluateMatrix(2.5), between(0.15625), "channel at 2.5");
    expectMatrixNear(channel.evaluateMatrix(5.0), between(0.5), "channel at 5.0");
}

TEST(ClipMatrixChannel, MissingElementsAreThoseOfTheIdentity) {
    EXPECT_EQ(TmClipChannel().evaluateMatrix(1.0), Matrix4d(1.0));

    TmClipChannel channel;
    EXPECT_EQ(TmStatus::kSuccess, channel.curves()[12].setKeyframe(0.0, 4.0, kLinear, kLinear));
    EXPECT_EQ(TmStatus::kSuccess, channel.curves()[12].setKeyframe(10.0, 8.0, kLinear, kLinear));
    channel.curves()[3];  // an element curve without keys
    EXPECT_EQ(TmStatus::kSuccess, channel.curves()[40].setKeyframe(0.0, 99.0, kLinear, kLinear));
    Matrix4d expected = Tumbra::Math::translationMatrix({6.0, 0.0, 0.0});
    expectMatrixNear(channel.evaluateMatrix(5.0), expected, "x alone at 5");
}

TEST(ClipAnimation, TargetsByEntity) {
    TmClipAnimation animation;
    const auto a = Tumbra::ecs::make_entity(3, 1);
    const auto b = Tumbra::ecs::make_entity(3, 2);
    animation[a].getChannels()["inputMatrix"] = channelWithKeys(0.0, 1.0, kLinear);
    EXPECT_EQ(animation.removeTarget(b), TmStatus::kFailure);
    EXPECT_EQ(animation.size(), 1u);
    EXPECT_EQ(animation.removeTarget(a), TmStatus::kSuccess);
    EXPECT_TRUE(animation.empty());
    EXPECT_EQ(animation.removeTarget(a), TmStatus::kFailure);
}
