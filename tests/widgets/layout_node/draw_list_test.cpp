#include <gtest/gtest.h>

#include <stdexcept>

#include "interface/2d_effects/pending_draw_lists.h"
#include "interface/headless_imgui.h"
#include "widgets/layout_node/layout_node.h"

// A node draws into its own list, else its nearest ancestor's, else the
// current ImGui window's.

namespace {

using Yoga::Node;

/// A headless ImGui frame with one window begun.
class LayoutNodeDrawList : public ::testing::Test {
protected:
    void SetUp() override {
        context_ = ImGui::CreateContext();
        prepareHeadlessIo(400, 300);
        ImGui::NewFrame();
        ImGui::Begin("Panel");
    }
    void TearDown() override {
        ImGui::End();
        ImGui::EndFrame();
        ImGui::DestroyContext(context_);
    }

    ImGuiContext* context_ = nullptr;
};

TEST_F(LayoutNodeDrawList, NearestOwnListElseTheWindows) {
    Node root(nullptr);
    Node child(&root);
    Node grandchild(&child);
    ImDrawList* window = ImGui::GetWindowDrawList();
    EXPECT_EQ(grandchild.getDrawList(), window);

    ImDrawList rootList(ImGui::GetDrawListSharedData());
    ImDrawList childList(ImGui::GetDrawListSharedData());
    root.setDrawList(&rootList);
    EXPECT_EQ(grandchild.getDrawList(), &rootList);
    child.setDrawList(&childList);
    EXPECT_EQ(grandchild.getDrawList(), &childList);
    EXPECT_EQ(root.getDrawList(), &rootList);
    child.setDrawList(nullptr);
    EXPECT_EQ(grandchild.getDrawList(), &rootList);
    root.setDrawList(nullptr);
    EXPECT_EQ(grandchild.getDrawList(), window);
}

TEST(LayoutNodeDrawListOutsideAWindow, OnlyAnOwnListIsFound) {
    Node root(nullptr);
    Node child(&root);
    EXPECT_THROW(child.getDrawList(), std::logic_error) << "no ImGui context";
    ImDrawListSharedData shared;
    ImDrawList list(&shared);
    root.setDrawList(&list);
    EXPECT_EQ(child.getDrawList(), &list);
}

// An off-screen list of the node's own serves its subtree until submitted;
// the queue then owns it and the subtree draws into the window again.
TEST_F(LayoutNodeDrawList, ACreatedListServesTheSubtreeUntilSubmitted) {
    Node root(nullptr);
    Node child(&root);
    ImDrawList* window = ImGui::GetWindowDrawList();
    root.createDrawList();
    ImDrawList* own = child.getDrawList();
    EXPECT_NE(own, window);
    EXPECT_EQ(root.getDrawList(), own);
    EXPECT_EQ(own->_Data, ImGui::GetDrawListSharedData());
    root.submitDrawList();
    EXPECT_EQ(child.getDrawList(), window);
    EXPECT_EQ(Tumbra::Renderer2D::pendingDrawListCount(), 1);
    Tumbra::Renderer2D::destroyPendingDrawLists();
    EXPECT_EQ(Tumbra::Renderer2D::pendingDrawListCount(), 0);
}

}  // namespace
