#include <gtest/gtest.h>

#include <ostream>

#include "render/backend/backend_fixture.h"
#include "render/backend/batching.h"
#include "render/backend/line_offsets.h"

namespace Tumbra::Renderer3D {

bool operator==(const DrawCommand& a, const DrawCommand& b) {
    return a.meshIndex == b.meshIndex && a.instanceCount == b.instanceCount &&
           a.baseInstance == b.baseInstance && a.primitiveMode == b.primitiveMode;
}

std::ostream& operator<<(std::ostream& out, const DrawCommand& c) {
    return out << "{mesh " << c.meshIndex << ", " << c.instanceCount << " from " << c.baseInstance
               << ", mode " << int(c.primitiveMode) << "}";
}

}  // namespace Tumbra::Renderer3D

namespace {

using namespace Tumbra::Renderer3D;
using namespace Tumbra::Renderer3D::Backend;
using BackendTest::item;
using Lines = TmPrimitiveMode;

/// Items of the meshes, each item's model translated by its place in the list.
std::vector<RenderItem> items(std::initializer_list<int> meshIndices) {
    std::vector<RenderItem> list;
    for (int mesh : meshIndices) {
        RenderItem i = item(mesh);
        i.modelMatrix[3][0] = double(list.size());
        i.color = {0.25f, 0.5f, 0.75f, 1.0f};
        list.push_back(i);
    }
    return list;
}

// One command per mesh in order of first appearance; the instances follow
// the items, so a command's run is whole only for grouped items.
TEST(BackendBatching, DrawCommandsOnePerMeshInOrderOfFirstAppearance) {
    std::vector<DrawCommand> commands{{99, 9, 9, Lines::kLines}};
    std::vector<Instance> instances(3);
    std::vector<RenderItem> list = items({4, 4, 2, 4, 7});
    list[2].primitiveMode = Lines::kLineStrip;
    createDrawCommands(list, commands, instances);
    EXPECT_EQ(commands, (std::vector<DrawCommand>{{4, 3, 0, Lines::kTriangles},
                                                  {2, 1, 2, Lines::kLineStrip},
                                                  {7, 1, 4, Lines::kTriangles}}));
    ASSERT_EQ(instances.size(), 5u);
    for (std::size_t i = 0; i < instances.size(); ++i) {
        EXPECT_EQ(instances[i].model[12], float(i)) << i;  // the translation, column 3
        EXPECT_EQ(instances[i].model[0], 1.0f) << i;
        EXPECT_EQ(instances[i].color, (std::array<float, 4>{0.25f, 0.5f, 0.75f, 1.0f})) << i;
        EXPECT_EQ(instances[i].offsetX, 0);
        EXPECT_EQ(instances[i].offsetY, 0);
    }

    sortRenderItemsByMeshIndex(list);
    createDrawCommands(list, commands, instances);
    EXPECT_EQ(commands, (std::vector<DrawCommand>{{2, 1, 0, Lines::kLineStrip},
                                                  {4, 3, 1, Lines::kTriangles},
                                                  {7, 1, 4, Lines::kTriangles}}));

    std::vector<RenderItem> layered = items({5, 5, 6});
    layered[1].layer = TmRenderLayer::kFront;
    createDrawCommandsByRenderLayer(layered, commands, instances, TmRenderLayer::kFront);
    EXPECT_EQ(commands, (std::vector<DrawCommand>{{5, 1, 0, Lines::kTriangles}}));
    ASSERT_EQ(instances.size(), 1u);
    EXPECT_EQ(instances[0].model[12], 1.0f);
}

// Line items of a layer batch by mesh and mode, one instance per screen
// offset of their thickness, each batch a whole run.
TEST(BackendBatching, LineCommandsRepeatEachItemPerPixelOffset) {
    std::vector<RenderItem> list = items({3, 8, 3, 3, 9});
    for (RenderItem& i : list) i.primitiveMode = Lines::kLines;
    list[0].lineThickness = 2.0f;
    list[2].lineThickness = 0.2f;  // one pixel at least
    list[3].primitiveMode = Lines::kLineStrip;
    list[4].layer = TmRenderLayer::kBehind;
    std::vector<DrawCommand> commands;
    std::vector<Instance> instances;
    createLineDrawCommands(list, commands, instances, TmRenderLayer::kInside);
    EXPECT_EQ(commands, (std::vector<DrawCommand>{{3, 5, 0, Lines::kLines},
                                                  {8, 1, 5, Lines::kLines},
                                                  {3, 1, 6, Lines::kLineStrip}}));
    ASSERT_EQ(instances.size(), 7u);
    // Item 0's four offsets of a 2-pixel line, then item 2's single one.
    const std::vector<std::array<int, 2>> expected{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(instances[i].offsetX, expected[i][0]) << i;
        EXPECT_EQ(instances[i].offsetY, expected[i][1]) << i;
        EXPECT_EQ(instances[i].model[12], i < 4 ? 0.0f : 2.0f) << i;
    }
}

// A line t pixels thick is t pixels across every way: its offsets fill the
// t x t square less the corners outside the disc of diameter t.
TEST(BackendBatching, LineOffsetsFillADiscOfTheThickness) {
    struct Case {
        int thickness;
        std::size_t count;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 4}, Case{3, 9}, Case{4, 12}, Case{0, 1}, Case{-5, 1},
                          Case{kMaxLineThickness + 7, lineOffsets(20).size()}}) {
        const auto& offsets = lineOffsets(c.thickness);
        EXPECT_EQ(offsets.size(), c.count) << "thickness " << c.thickness;
        int low = 99, high = -99;
        for (const auto& o : offsets) {
            low = std::min({low, o[0], o[1]});
            high = std::max({high, o[0], o[1]});
        }
        const int t = std::clamp(c.thickness, 1, kMaxLineThickness);
        EXPECT_EQ(high - low + 1, t) << "thickness " << c.thickness;
    }
    EXPECT_EQ(wholePixelThickness(2.6f), 3);
    EXPECT_EQ(wholePixelThickness(0.0f), 1);
    EXPECT_EQ(wholePixelThickness(1e9f), kMaxLineThickness);
}

}  // namespace
