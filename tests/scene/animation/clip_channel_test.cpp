#include <gtest/gtest.h>

#include <stdexcept>

#include "scene/animation/clip_target.h"

namespace {

const Tumbra::CurveEval::Tangent kLinear{Tumbra::CurveEval::TangentType::kLinear, 0.0f, 0.0f};

// A linear curve from (0, from) to (10, to).
TmCurve ramp(double from, double to) {
    TmCurve curve;
    EXPECT_EQ(TmStatus::kSuccess, curve.setKeyframe(0.0, from, kLinear, kLinear));
    EXPECT_EQ(TmStatus::kSuccess, curve.setKeyframe(10.0, to, kLinear, kLinear));
    return curve;
}

}  // namespace

TEST(ClipChannel, EvaluatesScalarsAndVectors) {
    TmClipChannel channel;
    channel.curves()[0] = ramp(0.0, 10.0);
    channel.curves()[2] = ramp(5.0, -5.0);
    EXPECT_EQ(channel.evaluate(5.0, 0), 5.0);
    EXPECT_EQ(channel.evaluate(5.0, 2), 0.0);

    const Tumbra::Math::Vector3d v = channel.evaluateVector(2.0);
    EXPECT_EQ(v.x, 2.0);
    EXPECT_EQ(v.y, 0.0);  // no curve for y
    EXPECT_EQ(v.z, 3.0);

    // A curve index beyond z is not part of a vector.
    channel.curves()[7] = ramp(1.0, 1.0);
    EXPECT_EQ(channel.evaluateVector(2.0), v);
}

TEST(ClipChannel, MissingCurveThrows) {
    TmClipChannel channel;
    channel.curves()[0] = ramp(0.0, 1.0);
    try {
        channel.evaluate(0.0, 1);
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "unordered_map::at: key not found");
    }
}

TEST(ClipChannel, RemovalReportsWhetherThereWasAnEntry) {
    TmClipTarget target;
    TmClipChannel& channel = target.getChannels()["translate"];
    channel.curves()[1] = ramp(0.0, 1.0);
    EXPECT_EQ(channel.removeCurve(0), TmStatus::kFailure);
    EXPECT_EQ(channel.removeCurve(1), TmStatus::kSuccess);
    EXPECT_EQ(channel.removeCurve(1), TmStatus::kFailure);
    EXPECT_TRUE(channel.curves().empty());

    EXPECT_EQ(target.removeChannel("rotate"), TmStatus::kFailure);
    EXPECT_EQ(target.removeChannel("translate"), TmStatus::kSuccess);
    EXPECT_TRUE(target.getChannels().empty());
    EXPECT_EQ(target.removeChannel("translate"), TmStatus::kFailure);
}
