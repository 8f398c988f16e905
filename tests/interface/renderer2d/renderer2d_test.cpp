#include <gtest/gtest.h>

#include <imgui.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/api/interface.h"
#include "core/context/application_state.h"
#include "core/context/texture_atlas.h"
#include "core/events/events.h"
#include "core/events/render_events.h"
#include "core/resources/resource_group.h"
#include "interface/renderer2d/interface_fixture.h"
#include "render/util2d/fonts.h"
#include "render/util2d/textures.h"

namespace {

namespace Renderer2D = Tumbra::Renderer2D;
namespace Util2D = Tumbra::Util2D;

int gInitialisedEvents = 0;
void countInitialised(TmRendererInitialisedEvent&) {
    ++gInitialisedEvents;
}

using Renderer2DLifetime = InterfaceFixture;

/// A font of the atlas: the file it was read from and its size in pixels.
struct FontCase {
    ImFont* Util2D::Fonts::*slot;
    const char* file;
    float size;  ///< at unit scale factors
};

TEST_F(Renderer2DLifetime, StartingMakesItsOwnContextWithTheFontsInOrder) {
    int startUp = 0;
    ImGui::GetIO().UserData = &startUp;
    gInitialisedEvents = 0;
    TmOn<TmRendererInitialisedEvent>().connect<&countInitialised>();
    TmGlobals->get<TmApplicationStateComponent>().dpiScale = 2.0;
    ASSERT_EQ(Renderer2D::init(nullptr), TmStatus::kSuccess);
    EXPECT_EQ(ImGui::GetIO().UserData, nullptr) << "start-up's context replaced";
    EXPECT_EQ(gInitialisedEvents, 1);

    using F = Util2D::Fonts;
    const FontCase cases[] = {{&F::SourceCodePro, "SourceCodePro-Regular.ttf", 15},
                              {&F::OpenSans, "OpenSans-Regular.ttf", 15},
                              {&F::OpenSansLarge, "OpenSans-Regular.ttf", 20},
                              {&F::OpenSansBold, "OpenSans-Bold.ttf", 15},
                              {&F::OpenSansBoldLarge, "OpenSans-Bold.ttf", 20},
                              {&F::RudaBold, "Ruda-Bold.ttf", 12},
                              {&F::KarlaRegular, "Karla-Regular.ttf", 15},
                              {&F::KarlaBold, "Karla-Bold.ttf", 15}};
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ASSERT_EQ(atlas.Fonts.Size, 8);
    const auto& fonts = TmGlobals->get<F>();
    const auto& group = TmGlobals->get<Tumbra::ResourceGroup>();
    for (int i = 0; i < 8; ++i) {
        const FontCase& c = cases[i];
        const ImFontConfig& config = atlas.ConfigData[i];
        EXPECT_EQ(atlas.Fonts[i], fonts.*c.slot) << c.file << " at " << i;
        // Dear ImGui 1.86 copies font data the atlas does not own.
        const Tumbra::Embedded::File* file = group.find(c.file);
        ASSERT_NE(file, nullptr) << c.file;
        ASSERT_EQ(std::size_t(config.FontDataSize), file->size) << c.file;
        EXPECT_EQ(std::memcmp(config.FontData, file->data, file->size), 0) << c.file;
        EXPECT_FLOAT_EQ(config.SizePixels, 2.0f * c.size) << c.file;
    }
    EXPECT_EQ(TmGetFont(), "Unknown") << "no frame yet";
    frame([] { EXPECT_EQ(TmGetFont(), "SourceCodePro"); });
}

TEST_F(Renderer2DLifetime, TheIconAtlasesAreLoadedAndSharedWithTheScripts) {
    ASSERT_EQ(Renderer2D::init(nullptr), TmStatus::kSuccess);
    struct AtlasCase {
        Util2D::TextureAtlas Util2D::Textures::*atlas;
        _TmTextureAtlas _TmTextures::*shared;
        ImVec2 size;
        ImVec2 cellSize;
        ImVec2 padding;
    };
    const AtlasCase cases[] = {
        {&Util2D::Textures::Icon1x, &_TmTextures::Icon1x, {573, 646}, {21, 21}, {3, 8}},
        {&Util2D::Textures::Icon2x, &_TmTextures::Icon2x, {1184, 1330}, {42, 42}, {25, 35}}};
    for (const AtlasCase& c : cases) {
        const Util2D::TextureAtlas& atlas = TmGlobals->get<Util2D::Textures>().*c.atlas;
        const _TmTextureAtlas& shared = TmGlobals->get<_TmTextures>().*c.shared;
        ASSERT_NE(atlas.handle, 0u);
        EXPECT_TRUE(TestGL::glIsTexture(atlas.handle));
        EXPECT_EQ(atlas.size.x, c.size.x);
        EXPECT_EQ(atlas.size.y, c.size.y);
        EXPECT_EQ(atlas.cellSize.x, c.cellSize.x);
        EXPECT_EQ(atlas.cellSize.y, c.cellSize.y);
        EXPECT_EQ(atlas.padding.x, c.padding.x);
        EXPECT_EQ(atlas.padding.y, c.padding.y);
        EXPECT_EQ(shared.handle, reinterpret_cast<void*>(std::uintptr_t(atlas.handle)));
        EXPECT_EQ(shared.size, Tumbra::Math::Vector2f(c.size.x, c.size.y));
        EXPECT_EQ(shared.cellSize, Tumbra::Math::Vector2f(c.cellSize.x, c.cellSize.y));
        EXPECT_EQ(shared.padding, Tumbra::Math::Vector2f(c.padding.x, c.padding.y));
    }
}

TEST_F(Renderer2DLifetime, FontsArePushedByTheirSlotNamesOnly) {
    EXPECT_EQ(TmGetFont(), "Unknown") << "not started";
    EXPECT_FALSE(TmPushFont("OpenSans")) << "not started";
    ASSERT_EQ(Renderer2D::init(nullptr), TmStatus::kSuccess);
    EXPECT_FALSE(TmPushFont("OpenSans")) << "outside a frame";
    frame([] {
        const auto& fonts = TmGlobals->get<Util2D::Fonts>();
        for (const Util2D::FontSlot& slot : Util2D::kFontSlots) {
            const std::string name(slot.name);
            ASSERT_TRUE(TmPushFont(name)) << name;
            EXPECT_EQ(ImGui::GetFont(), fonts.*slot.font) << name;
            EXPECT_EQ(TmGetFont(), name);
            ImGui::PopFont();
        }
        for (const char* other : {"opensans", "OpenSans ", "", "Unknown"}) {
            EXPECT_FALSE(TmPushFont(other)) << other;
            EXPECT_EQ(TmGetFont(), "SourceCodePro") << "after " << other;
        }
        EXPECT_EQ(ImGui::GetCurrentContext()->FontStack.Size, 0);
    });
}

// A frame a script left with a window, a style and an id open still ends,
// with what was left open closed, and the next frame starts balanced.
TEST_F(Renderer2DLifetime, AFrameLeftUnbalancedEndsAndTheNextIsBalanced) {
    ASSERT_EQ(Renderer2D::init(nullptr), TmStatus::kSuccess);
    const float alpha = ImGui::GetStyle().Alpha;
    ASSERT_EQ(TmRenderBegin2D(), TmStatus::kSuccess);
    ImGui::Begin("Left open");
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, 0.25f);
    ImGui::PushID("left open");
    ImGui::BeginGroup();
    EXPECT_EQ(TmRenderEnd2D(), TmStatus::kSuccess);
    ASSERT_EQ(TmRenderBegin2D(), TmStatus::kSuccess);
    EXPECT_EQ(ImGui::GetStyle().Alpha, alpha);
    ImGui::Begin("Balanced");
    ImGui::End();
    EXPECT_EQ(TmRenderEnd2D(), TmStatus::kSuccess);
    EXPECT_EQ(Renderer2D::destroy(), TmStatus::kSuccess);
}

TEST_F(Renderer2DLifetime, AfterDestroyTheFrameCallsFail) {
    EXPECT_EQ(TmRenderBegin2D(), TmStatus::kFailure) << "not started";
    EXPECT_EQ(Renderer2D::destroy(), TmStatus::kFailure) << "not started";
    ASSERT_EQ(Renderer2D::init(nullptr), TmStatus::kSuccess);
    EXPECT_EQ(TmRenderEnd2D(), TmStatus::kFailure) << "no frame begun";
    EXPECT_EQ(TmRenderBegin2D(), TmStatus::kSuccess);
    EXPECT_EQ(TmRenderEnd2D(), TmStatus::kSuccess);
    EXPECT_EQ(TmRenderEnd2D(), TmStatus::kFailure) << "ended twice";
    EXPECT_EQ(Renderer2D::destroy(), TmStatus::kSuccess);
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
    EXPECT_EQ(TmRenderBegin2D(), TmStatus::kFailure);
    EXPECT_EQ(TmRenderEnd2D(), TmStatus::kFailure);
    EXPECT_EQ(Renderer2D::destroy(), TmStatus::kFailure);
    EXPECT_EQ(TmGetFont(), "Unknown");
    EXPECT_FALSE(TmUIIsAnyItemHovered()) << "no context to ask";
    EXPECT_EQ(TmUIGetMouseCursor(), ImGuiMouseCursor_Arrow);
    EXPECT_EQ(TmGlobals->get<_TmTextures>().Icon1x, _TmTextureAtlas{}) << "no stale texture";
}

TEST_F(Renderer2DLifetime, WithoutAnOpenGLContextStartingFails) {
    context->release();
    EXPECT_EQ(Renderer2D::init(nullptr), TmStatus::kFailure);
    EXPECT_TRUE(logged("[warning] No OpenGL context found")) << records();
    EXPECT_EQ(Renderer2D::beginDrawable(), TmStatus::kFailure);
    ASSERT_TRUE(context->makeCurrent());
}

// A host that closes its window and opens another: the renderer stopped in
// the first context leaves no GL object there, and started in the second
// draws the same picture.
TEST_F(Renderer2DLifetime, RestartsInANewContextAndLeavesNothingBehind) {
    Pixels pictures[2];
    for (Pixels& picture : pictures) {
        ASSERT_EQ(liveGLObjects(), 0);
        ASSERT_EQ(Renderer2D::init(nullptr), TmStatus::kSuccess);
        clear(0, 0, 0);
        frame([] { (void)Renderer2D::renderTest(); });
        picture = readBack();
        ASSERT_EQ(Renderer2D::destroy(), TmStatus::kSuccess);
        EXPECT_EQ(liveGLObjects(), 0);
        context.reset();
        makeContext();
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_NE(at(pictures[0], 70, 240), (std::array<int, 3>{0, 0, 0})) << "the window is drawn";
}

}  // namespace
