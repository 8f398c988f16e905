// The sample host's character on its ground, driven through the exports as
// the sample host drives it: how deep its shapes reach below the ground while
// one character lands ("landing") and while six dropped onto each other rest
// ("pile"). Prints the depth; fails when it exceeds the markers' contact
// offset.
#include <algorithm>
#include <cstdio>
#include <string>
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

/// Frames first to last, one library frame each; the deepest reach below the
/// ground of any character over the frames from `measuredFrom` on.
double play(const std::vector<Sample::Character>& characters, int last, int measuredFrom) {
    double deepest = 0.0;
    for (int frame = 0; frame <= last; ++frame) {
        if (frame > 0) (void)TmMainNextFrame();
        Sample::showFrame(characters.front(), frame);
        if (frame < measuredFrom) continue;
        for (const Sample::Character& character : characters)
            deepest = std::max(deepest, Sample::deepestBelowGround(character));
    }
    return deepest;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what != "landing" && what != "pile") {
        std::fprintf(stderr, "usage: %s landing|pile\n", argv[0]);
        return 2;
    }
    if (TmInit(nullptr, TmContextState::kIdle) != TmStatus::kSuccess) return 1;
    (void)TmGetHostInterface()->setPlaybackRate(kRate);
    std::vector<Sample::Character> characters{Sample::buildCharacter()};
    const bool pile = what == "pile";
    for (int i = 1; pile && i < 6; ++i)
        characters.push_back(Sample::addCharacter(characters.front().solver,
                                                  characters.front().ground, kPileSpacing * i));
    for (const Sample::Character& character : characters)
        if (character.markers.empty()) return 1;
    // A pile has settled in the last second of eight; a landing counts throughout.
    const double deepest =
        pile ? play(characters, 8 * kRate, 7 * kRate) : play(characters, 4 * kRate, 0);
    std::printf("%s: deepest %.3f cm below the ground (contact offset %.1f cm)\n", what.c_str(),
                deepest, kContactOffset);
    if (TmDestroy() != TmStatus::kSuccess) return 1;
    return deepest <= kContactOffset ? 0 : 1;
}
