#include <gtest/gtest.h>

#include <string>

#include "core/context/application_state.h"
#include "core/context/registry.h"
#include "scene/entities/scene_fixture.h"
#include "widgets/toolkit/util.h"

namespace {

using UI::Util::darken;
using UI::Util::lighten;

TEST(ToolkitDarken, StepsTheValueAndIsOpaque) {
    const struct {
        unsigned int in;
        float amount;
        unsigned int out;
    } cases[] = {
        {0xff0000ff, 0.2f, 0xff0000cc},   // pure red: 255 -> 204
        {0x800000ff, 0.2f, 0xff0000cc},   // alpha comes out opaque
        {0xffffffff, 0.0f, 0xffffffff},   // white stays white
        {0xff0000ff, -0.5f, 0xff0000ff},  // above 1 saturates at 255
        {0xff000033, 0.5f, 0xff000000},   // below 0 clamps
        {0xff00ff00, 0.5f, 0xff007f00},   // green: 1 - 0.5 -> 127
    };
    for (const auto& c : cases)
        EXPECT_EQ(darken(c.in, c.amount), c.out) << std::hex << c.in << " by " << c.amount;
}

TEST(ToolkitDarken, LightenIsDarkenByTheNegativeStep) {
    for (unsigned int color : {0xff3c74c2u, 0xff111111u, 0x40967645u})
        for (float amount : {0.1f, 0.3f, 0.8f})
            EXPECT_EQ(lighten(color, amount), darken(color, -amount));
    EXPECT_EQ(lighten(0xff7f7f7f, 0.9f), 0xffffffffu);
}

TEST(ToolkitFmtToC, BraceFormatsBecomePrintfFormats) {
    const std::pair<std::string, std::string> cases[] = {
        {"{:.2f}", "%.2f"}, {"{:d}", "%d"},     {"%d", "%d"},           {"{}", "{}"},
        {"", ""},           {"{:.3f", "{:.3f"}, {"x{:.1f}", "x{:.1f}"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(UI::Util::fmtToC(in), out) << in;
}

using ToolkitPx = SceneFixture;

TEST_F(ToolkitPx, ScalesByDpiAndResolutionButNotTheGlobalScale) {
    auto& application = TmGlobals->get<TmApplicationStateComponent>();
    EXPECT_EQ(UI::Util::px(10), 10.0f);
    application.dpiScale = 1.5;
    application.resolutionScale = 2.0;
    application.globalScale = 4.0;
    EXPECT_EQ(UI::Util::px(10), 30.0f);
    EXPECT_EQ(UI::Util::px(10u), 30.0f);
    EXPECT_EQ(UI::Util::px(2.5f), 7.5f);
    EXPECT_EQ(UI::Util::px(0.1), float(0.1 * 3.0));
}

}  // namespace
