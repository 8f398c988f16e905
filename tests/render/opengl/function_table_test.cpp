#include <gtest/gtest.h>

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <set>
#include <string>

#include "render/gl_test.h"
#include "render/opengl/host_gl_state.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;

class FunctionTable : public GLTest {};

TEST_F(FunctionTable, ResolvesAllLookedUpFunctionsOnTheTestContext) {
    EXPECT_EQ(resolvedFunctionCount(), kLookedUpFunctionCount);
    const std::set<std::string_view> unique(kLookedUpFunctionNames.begin(),
                                            kLookedUpFunctionNames.end());
    EXPECT_EQ(unique.size(), 143u);
    EXPECT_EQ(kLookedUpFunctionNames.front(), "glActiveTexture");
    EXPECT_EQ(kLookedUpFunctionNames.back(), "glBlendFuncSeparatei");
    EXPECT_TRUE(OpenGLHostState::OpenGLExists());
    EXPECT_EQ(streams->warnings(), "");
}

TEST_F(FunctionTable, EmptiesWhenNoContextIsCurrent) {
    context->release();
    EXPECT_FALSE(loadFunctions());
    EXPECT_EQ(resolvedFunctionCount(), 0u);
    EXPECT_FALSE(OpenGLHostState::OpenGLExists());
    EXPECT_EQ(streams->warnings(), "OpenGL library not loaded!\n");
    ASSERT_TRUE(context->makeCurrent());
    EXPECT_TRUE(loadFunctions());
}

// The Dear ImGui OpenGL 3 back end, built from Debian's source, draws a
// frame through our table.
TEST_F(FunctionTable, DrivesTheInterfaceBackEnd) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(64, 64);
    ASSERT_TRUE(ImGui_ImplOpenGL3_Init("#version 150"));
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(8, 8), ImVec2(24, 24),
                                                  IM_COL32(255, 0, 0, 255));
    ImGui::Render();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 64, 64);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // (16, 16) from the top left is row 64 - 16 - 1 from the bottom.
    EXPECT_EQ(pixel(16, 47), (std::array<unsigned char, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(40, 20), (std::array<unsigned char, 4>{0, 0, 0, 255}));
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
    EXPECT_EQ(drainErrors(), std::vector<GLenum>{});
}

}  // namespace
