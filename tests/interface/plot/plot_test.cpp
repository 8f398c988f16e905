#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/api/ui_plot.h"
#include "core/context/selection_state.h"
#include "interface/2d_solver_draw/overlay_fixture.h"
#include "interface/plot/line_plot.h"
#include "interface/plot/plot2d.h"
#include "interface/plot/rolling_buffer.h"

namespace {

namespace Plot2D = Tumbra::Plot2D;

TEST(RollingBuffer, PointsWrapRoundTheSpanAndStartAnew) {
    Plot2D::RollingBuffer buffer;
    buffer.span = 3.0f;
    EXPECT_GE(buffer.data.Capacity, 2000);
    for (int x = 0; x < 5; ++x) buffer.addPoint(float(x), float(10 * x));
    ASSERT_EQ(buffer.data.Size, 2) << "x 3 wrapped to 0 and began the series anew";
    EXPECT_EQ(buffer.data[0].x, 0.0f);
    EXPECT_EQ(buffer.data[0].y, 30.0f);
    EXPECT_EQ(buffer.data[1].x, 1.0f);
    EXPECT_EQ(buffer.data[1].y, 40.0f);
}

/// The hip moves 0, 1, 2 and 3 units into the four samples of its solver's
/// animation buffer.
class VelocityPlot : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        auto& buffer = TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver);
        for (int n = 0; n < 4; ++n)
            buffer.samples.emplace_back().transforms[marker].matrix = moved({n, 0.0, 0.0});
    }

    /// The plot drawn in the probe window; its frame.
    const ImDrawList* drawPlot(ImRect& frame) {
        return inWindow([&] {
            Plot2D::plot();
            frame = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
        });
    }
};

TEST_F(VelocityPlot, OnlyAMarkerLeadingTheSelectionIsPlotted) {
    ImRect frame;
    TmGlobals->get<TmSelection>().lead = solver;
    EXPECT_EQ(drawPlot(frame)->VtxBuffer.Size, 0) << "a solver";
    TmGlobals->get<TmSelection>().lead = Tumbra::ecs::null;
    EXPECT_EQ(drawPlot(frame)->VtxBuffer.Size, 0) << "no selection";
}

// Both series inside the frame's plot area, velocity from 0 up to the top
// (its largest value) at the last of the four samples, three quarters across.
TEST_F(VelocityPlot, TheTwoSeriesRunInsideTheFrame) {
    TmGlobals->get<TmSelection>().lead = marker;
    ImRect frame;
    clear(0, 0, 0);
    const ImDrawList* list = drawPlot(frame);
    savePng("velocity_plot", readBack());
    EXPECT_EQ(frame.GetWidth(), 600.0f);
    EXPECT_EQ(frame.GetHeight(), 150.0f);
    const ImRect area(frame.Min + 10.0f, frame.Max - 10.0f);
    const Blob velocity = vertices(list, Plot2D::seriesColor(0));
    const Blob acceleration = vertices(list, Plot2D::seriesColor(1));
    for (const Blob* series : {&velocity, &acceleration}) {
        ASSERT_GT(series->count, 8) << "a line beside the legend's swatch";
        EXPECT_GE(series->min.x, area.Min.x - 2);
        EXPECT_LE(series->max.x, area.Max.x + 2);
        EXPECT_GE(series->min.y, area.Min.y - 2);
        EXPECT_LE(series->max.y, area.Max.y + 2);
    }
    EXPECT_NEAR(velocity.max.x, area.Min.x + 0.75f * area.GetWidth(), 2.0f);
    EXPECT_NEAR(velocity.min.y, area.Min.y, 2.0f) << "the largest velocity at the top";
    EXPECT_NEAR(velocity.max.y, area.Max.y, 2.0f) << "the first sample at zero";
    // Acceleration 0, 1, 1, 1: a third of the way up, right of the legend.
    EXPECT_NEAR(acceleration.max.y, area.Max.y, 2.0f);
    const Blob rightOfLegend = vertices(list, Plot2D::seriesColor(1), area.Min.x + 150);
    EXPECT_NEAR(rightOfLegend.min.y, area.Max.y - area.GetHeight() / 3, 2.0f);
}

TEST_F(VelocityPlot, TheNamesOfTheSeriesAreShown) {
    ClipboardHost clipboard;
    Tumbra::Host::setInterface(&clipboard);
    TmGlobals->get<TmSelection>().lead = marker;
    ImRect frame;
    const ImDrawList* list = drawPlot(frame);
    const Blob text = vertices(list, ImGui::GetColorU32(ImGuiCol_Text));
    EXPECT_GE(text.count, 4 * 20) << "a quad per letter of VelocityAcceleration";
    EXPECT_GE(text.min.x, frame.Min.x);
    Tumbra::Host::setInterface(&host);
}

TEST_F(VelocityPlot, AMarkerMissingFromASampleThrowsBeforeDrawing) {
    TmGlobals->get<TmSelection>().lead = marker;
    TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver).samples[2].transforms.erase(marker);
    frame([] {
        ImGui::Begin("Probe");
        EXPECT_THROW(Plot2D::plot(), std::out_of_range);
        TmUIPlot2D();  // the export logs it instead
        ImGui::End();
    });
    const std::string message = "unordered_map::at: key not found";
    const std::string all = records();
    EXPECT_NE(all.find("TmUIPlot2D: " + message), std::string::npos) << all;
    EXPECT_EQ(all.find(message), all.rfind(message)) << "logged once: " << all;
}

}  // namespace
