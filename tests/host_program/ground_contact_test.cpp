// The sample host's character on its triangle ground, driven through the
// exports as the sample host drives it: how deep its shapes reach below the
// ground while one character lands and while six dropped onto each other rest.
// Both stay within the markers' contact offset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "character.h"
#include "core/api/host.h"
#include "core/api/lifecycle.h"
#include "core/host/host_interface.h"

namespace {

constexpr int kRate = 30;               ///< frames per second, as the sample host
constexpr double kPileSpacing = 200.0;  ///< cm between the characters of the pile
/// The markers' contact offset, cm: the tolerance length 100 times the
/// default thickness 0.02 (scene scale 1).
constexpr double kContactOffset = 2.0;

class GroundContact : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
        (void)TmGetHostInterface()->setPlaybackRate(kRate);
    }
    void TearDown() override { (void)TmDestroy(); }

    /// `count` characters under one solver on one ground, each kPileSpacing
    /// above the one before.
    static std::vector<Sample::Character> pile(int count) {
        std::vector<Sample::Character> characters{Sample::buildCharacter()};
        for (int i = 1; i < count; ++i)
            characters.push_back(Sample::addCharacter(characters.front().solver,
                                                      characters.front().ground, kPileSpacing * i));
        return characters;
    }

    /// Frames 0 to `last`, one library frame each; the deepest reach below the
    /// ground of any character over the frames from `measuredFrom` on.
    static double deepest(const std::vector<Sample::Character>& characters, int last,
                          int measuredFrom) {
        double most = 0.0;
        for (int frame = 0; frame <= last; ++frame) {
            if (frame > 0) (void)TmMainNextFrame();
            Sample::showFrame(characters.front(), frame);
            if (frame < measuredFrom) continue;
            for (const Sample::Character& character : characters)
                most = std::max(most, Sample::deepestBelowGround(character));
        }
        return most;
    }
};

TEST_F(GroundContact, ALandingCharacterStaysWithinTheContactOffset) {
    const std::vector<Sample::Character> characters = pile(1);
    ASSERT_FALSE(characters.front().markers.empty());
    const double depth = deepest(characters, 4 * kRate, 0);
    std::printf("landing: deepest %.3f cm below the ground\n", depth);
    EXPECT_LE(depth, kContactOffset);
}

TEST_F(GroundContact, APileOfSixRestsWithinTheContactOffset) {
    const std::vector<Sample::Character> characters = pile(6);
    for (const Sample::Character& character : characters) ASSERT_FALSE(character.markers.empty());
    // Settled in the last second of eight.
    const double depth = deepest(characters, 8 * kRate, 7 * kRate);
    std::printf("pile: deepest %.3f cm below the ground\n", depth);
    EXPECT_LE(depth, kContactOffset);
}

}  // namespace
