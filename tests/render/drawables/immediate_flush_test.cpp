#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "core/context/application_state.h"
#include "core/logging/output_streams.h"
#include "render/backend/backend_fixture.h"
#include "render/backend/immediate/immediate.h"
#include "render/backend/render_lists.h"
#include "render/drawables/immediate_flush.h"

namespace {

using namespace Tumbra::Renderer3D;
using BackendTest::DrawAPI;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;
using Type = RenderItem::PrimitiveType;

class ImmediateFlush : public BackendTest::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        start(DrawAPI::kOpenGL4);
        Tumbra::setLoggingErrorStream(&warnings);
    }
    void TearDown() override {
        Tumbra::setLoggingErrorStream(&std::cerr);
        BackendFixture::TearDown();
    }

    /// Queues one command with the type and mode given, by queuing a box and
    /// changing its record.
    static RenderItem queued(Type type, TmPrimitiveMode mode) {
        Immediate::BoxFilled(Matrix4d(1.0), Vector3d(1.0));
        auto& command = const_cast<ImmediateCommand&>(Immediate::queue().back());
        command.item.primitiveType = type;
        command.item.primitiveMode = mode;
        return command.item;
    }

    std::ostringstream warnings;
};

/// The number of items in each list after one flush.
struct Counts {
    std::size_t filled, shaded, outline, wireframe, lines;
};

Counts counts() {
    const auto& lists = Backend::renderLists();
    return {lists.immediateFilled[1].size() + lists.immediateFilledTransparent[1].size(),
            lists.shaded.size(), lists.outlines[1].size(), lists.wireframe.size(),
            lists.lines[1].size()};
}

TEST_F(ImmediateFlush, EachPrimitiveTypeGoesToItsList) {
    struct Case {
        int type;
        TmPrimitiveMode mode;
        Counts expected;
    };
    const auto T = TmPrimitiveMode::kTriangles;
    const auto L = TmPrimitiveMode::kLines;
    const std::vector<Case> cases = {
        {2, T, {1, 0, 0, 0, 0}},  {10, T, {1, 0, 0, 0, 0}}, {14, T, {1, 0, 0, 0, 0}},
        {16, T, {1, 0, 0, 0, 0}}, {20, T, {1, 0, 0, 0, 0}}, {4, T, {0, 1, 0, 0, 0}},
        {12, T, {0, 1, 0, 0, 0}}, {18, T, {0, 1, 0, 0, 0}}, {22, T, {0, 1, 0, 0, 0}},
        {3, T, {0, 0, 1, 0, 0}},  {11, T, {0, 0, 1, 0, 0}}, {17, T, {0, 0, 1, 0, 0}},
        {21, T, {0, 0, 1, 0, 0}}, {23, T, {0, 0, 1, 0, 0}}, {1, L, {0, 0, 0, 1, 0}},
        {9, L, {0, 0, 0, 1, 0}},  {13, L, {0, 0, 0, 1, 0}}, {15, L, {0, 0, 0, 1, 0}},
        {19, L, {0, 0, 0, 1, 0}}, {0, L, {0, 0, 0, 0, 1}},  {7, L, {0, 0, 0, 0, 1}},
        {0, T, {0, 0, 0, 0, 0}},  {7, T, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Backend::clearRenderLists();
        warnings.str("");
        queued(Type(c.type), c.mode);
        submitImmediate(Matrix4d(1.0));
        const Counts got = counts();
        EXPECT_EQ(got.filled, c.expected.filled) << "type " << c.type;
        EXPECT_EQ(got.shaded, c.expected.shaded) << "type " << c.type;
        EXPECT_EQ(got.outline, c.expected.outline) << "type " << c.type;
        EXPECT_EQ(got.wireframe, c.expected.wireframe) << "type " << c.type;
        EXPECT_EQ(got.lines, c.expected.lines) << "type " << c.type;
        const bool ignored = c.expected.filled + c.expected.shaded + c.expected.outline +
                                 c.expected.wireframe + c.expected.lines ==
                             0;
        EXPECT_EQ(warnings.str(),
                  ignored ? "Ignoring immediate primitive type " + std::to_string(c.type) + "\n"
                          : "")
            << "type " << c.type;
        EXPECT_TRUE(Immediate::queue().empty()) << "type " << c.type;
    }
}

TEST_F(ImmediateFlush, ALineStripIsPlacedByTheMatrixWithItsScaledThickness) {
    TmGlobals->get<TmApplicationStateComponent>().dpiScale = 2.0;
    TmGlobals->get<TmApplicationStateComponent>().resolutionScale = 1.25;
    Immediate::setColor(TmColor{0.2f, 0.4f, 0.6f, 1.0f});
    Immediate::setLayer(TmRenderLayer::kFront);
    Immediate::setLineThickness(1.5f);
    Immediate::Line(Vector3d(0.0), Vector3d(1.0, 0.0, 0.0));
    // A strip: one more point on the same command.
    auto& command = const_cast<ImmediateCommand&>(Immediate::queue().back());
    command.data.vertices.push_back(command.data.vertices.back());
    command.data.vertices.back().position = {1.0f, 2.0f, 0.0f};
    const Matrix4d rest = glm::translate(Matrix4d(1.0), Vector3d(10.0, 0.0, 0.0));
    submitImmediate(rest);

    const std::vector<Line>& lines = Backend::renderLists().lines[2];
    ASSERT_EQ(lines.size(), 1u);
    const Line& line = lines[0];
    ASSERT_EQ(line.points.size(), 3u);
    EXPECT_FLOAT_EQ(line.points[0][0], 10.0f);
    EXPECT_FLOAT_EQ(line.points[2][0], 11.0f);
    EXPECT_FLOAT_EQ(line.points[2][1], 2.0f);
    EXPECT_EQ(line.thickness, 3) << "px(1.5) = 3.75, truncated";
    EXPECT_FLOAT_EQ(line.color.b, 0.6f);
    EXPECT_EQ(line.layer, TmRenderLayer::kFront);
}

// A thickness with no int of its own saturates (the sanitizer build catches a cast).
TEST_F(ImmediateFlush, AThicknessWithoutAnIntSaturates) {
    const struct {
        float thickness;
        std::int32_t drawn;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::min()},
        {1e30f, std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thickness);
        Immediate::setLineThickness(c.thickness);
        Immediate::Line(Vector3d(0.0), Vector3d(1.0, 0.0, 0.0));
        submitImmediate(Matrix4d(1.0));
        const std::vector<Line>& lines = Backend::renderLists().lines[1];
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().thickness, c.drawn);
    }
}

TEST_F(ImmediateFlush, AQueuedPrimitiveIsDrawnOnceUnderTheFirstMatrix) {
    Immediate::SphereFilled(Vector3d(0.0), 1.0f);
    submitImmediate(glm::translate(Matrix4d(1.0), Vector3d(3.0, 0.0, 0.0)));
    submitImmediate(glm::translate(Matrix4d(1.0), Vector3d(-7.0, 0.0, 0.0)));
    const auto& filled = Backend::renderLists().immediateFilled[1];
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_DOUBLE_EQ(filled[0].modelMatrix[3][0], 3.0);
    submitImmediate(Matrix4d(1.0));  // an empty queue only clears
    EXPECT_EQ(filled.size(), 1u);
}

}  // namespace
