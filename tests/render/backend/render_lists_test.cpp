#include <gtest/gtest.h>

#include "render/backend/backend_fixture.h"
#include "render/backend/render_lists.h"

namespace {

using namespace Tumbra::Renderer3D::Backend;
using BackendTest::item;
using Tumbra::Renderer3D::Line;
using Tumbra::Renderer3D::RenderItem;

constexpr TmRenderLayer kBeyondFront = static_cast<TmRenderLayer>(3);

std::vector<int> meshes(const std::vector<RenderItem>& items) {
    std::vector<int> indices;
    for (const RenderItem& i : items) indices.push_back(i.meshIndex);
    return indices;
}

// Each submission lands in its list, per layer where the list has layers;
// items of a layer above kFront are dropped and read back as empty lists.
TEST(BackendRenderLists, SubmissionsLandInTheirLists) {
    addShaded(item(1));
    addImmediateShaded(item(2));
    addWireframe(item(3, TmRenderLayer::kFront));
    addWireframe(item(4, kBeyondFront));
    addLimit(item(5));
    addToCombinedOutline(item(6));
    addGhostFrames({{item(7)}, {item(8), item(9)}});
    addGhostFrames({{item(10)}});
    for (TmRenderLayer layer : {TmRenderLayer::kBehind, TmRenderLayer::kFront, kBeyondFront}) {
        addOutline(item(20 + int(layer), layer));
        addImmediateFilled(item(30 + int(layer), layer));
        RenderItem transparent = item(40 + int(layer), layer);
        transparent.color.a = 0.5f;
        addImmediateFilled(transparent);
        Line line;
        line.layer = layer;
        line.points = {{0, 0, 0}, {1, 0, 0}};
        addLine(line);
    }

    EXPECT_EQ(meshes(getShadedRenderItems()), (std::vector<int>{1, 2}));
    EXPECT_EQ(meshes(getWireframeRenderItems()), (std::vector<int>{3, 4}));
    EXPECT_EQ(meshes(getLimitRenderItems()), (std::vector<int>{5}));
    EXPECT_EQ(meshes(getCombinedOutlineRenderItems()), (std::vector<int>{6}));
    ASSERT_EQ(getGhostFrameRenderItems().size(), 3u);
    EXPECT_EQ(meshes(getGhostFrameRenderItems()[1]), (std::vector<int>{8, 9}));
    EXPECT_EQ(meshes(getGhostFrameRenderItems()[2]), (std::vector<int>{10}));
    struct Case {
        TmRenderLayer layer;
        std::vector<int> outline, opaque, transparent;
        std::size_t lines;
    };
    const Case cases[] = {{TmRenderLayer::kBehind, {20}, {30}, {40}, 1},
                          {TmRenderLayer::kInside, {}, {}, {}, 0},
                          {TmRenderLayer::kFront, {22}, {32}, {42}, 1},
                          {kBeyondFront, {}, {}, {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << int(c.layer));
        EXPECT_EQ(meshes(getOutlineRenderItems(c.layer)), c.outline);
        EXPECT_EQ(meshes(getImmediateFilledRenderItems(c.layer)), c.opaque);
        EXPECT_EQ(meshes(getImmediateFilledTransparentRenderItems(c.layer)), c.transparent);
        EXPECT_EQ(getLines(c.layer).size(), c.lines);
    }

    clearRenderLists();
    EXPECT_TRUE(getShadedRenderItems().empty());
    EXPECT_TRUE(getGhostFrameRenderItems().empty());
    EXPECT_TRUE(getOutlineRenderItems(TmRenderLayer::kFront).empty());
    EXPECT_TRUE(getLines(TmRenderLayer::kBehind).empty());
}

}  // namespace
