#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/context/application_state.h"
#include "core/context/registry.h"
#include "core/host/host_fixture.h"

namespace {

struct RangeCase {
    std::vector<int> given;  // minFrame, maxFrame, startFrame, endFrame
    TmStatus status;
    std::vector<int> stored;  // as getPlaybackRange reads them back
};

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class HostTimeHooks : public HostDefaults {
protected:
    const TmApplicationStateComponent& app() const {
        return TmGlobals->get<TmApplicationStateComponent>();
    }
};

}  // namespace

TEST_F(HostTimeHooks, PlaybackRangeStaysInsideTheAnimationRange) {
    const std::vector<RangeCase> cases{
        {{0, 200, 0, 100}, TmStatus::kSuccess, {0, 100, 0, 100}},
        {{10, 50, 20, 20}, TmStatus::kSuccess, {20, 20, 20, 21}},
        {{-5, 40, 0, 60}, TmStatus::kSuccess, {0, 40, 0, 60}},
        // A playback range that would end before it starts is refused.
        {{50, 10, 0, 100}, TmStatus::kInvalid, {0, 40, 0, 60}},
        {{0, 200, 150, 100}, TmStatus::kInvalid, {0, 40, 0, 60}},
        // The frame after the start saturates instead of overflowing.
        {{kMax, kMax, kMax, kMax}, TmStatus::kSuccess, {kMax, kMax, kMax, kMax}},
        {{kMin, kMax, kMin, kMax}, TmStatus::kSuccess, {kMin, kMax, kMin, kMax}},
    };
    EXPECT_EQ(host.getPlaybackRange(), (std::vector<int>{0, 200, 0, 100}));
    for (const RangeCase& c : cases) {
        EXPECT_EQ(host.setPlaybackRange(c.given[0], c.given[1], c.given[2], c.given[3]), c.status);
        EXPECT_EQ(host.getPlaybackRange(), c.stored) << c.given[0] << " " << c.given[1];
    }
    EXPECT_NE(
        records().find("[Host] [warning] Playback range 150 to 100 ends before it starts; not set"),
        std::string::npos)
        << records();
}

TEST_F(HostTimeHooks, SetRelativeFrameGoesThroughTheHostsOwnAbsoluteFrame) {
    struct Recording : Tumbra::Host::Interface {
        std::vector<int> frames;
        void setAbsoluteFrame(int frame) override { frames.push_back(frame); }
    } recording;
    recording.setRelativeFrame(-2);
    recording.setRelativeFrame(3);
    EXPECT_EQ(recording.frames, (std::vector<int>{199, 3}));
    EXPECT_EQ(app().currentFrame, 0);
}

// Frames and times divide by the rate: one that is not positive is refused.
TEST_F(HostTimeHooks, APlaybackRateAboveZeroOnly) {
    for (const int hz : {0, -1, kMin}) {
        EXPECT_EQ(host.setPlaybackRate(hz), TmStatus::kInvalid) << hz;
        EXPECT_EQ(host.getPlaybackRate(), 24);
    }
    EXPECT_NE(records().find("[Host] [warning] Playback rate -1 is not a positive number of "
                             "frames per second; not set"),
              std::string::npos)
        << records();
    EXPECT_EQ(host.setPlaybackRate(kMax), TmStatus::kSuccess);
    TmGlobals->get<TmApplicationStateComponent>().currentFrame = kMax;
    EXPECT_DOUBLE_EQ(host.getAbsoluteTime(), 1.0);
}

TEST_F(HostTimeHooks, PlayAndPauseKeepThePlayingFlag) {
    EXPECT_FALSE(app().isPlaying);
    host.play();
    EXPECT_TRUE(app().isPlaying);
    host.play();
    EXPECT_TRUE(app().isPlaying);
    host.pause();
    EXPECT_FALSE(app().isPlaying);
}
