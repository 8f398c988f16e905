#include "interface/renderer2d/session.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <array>
#include <cstdint>
#include <ostream>

#include "core/context/registry.h"
#include "core/context/texture_atlas.h"
#include "core/logging/loggers.h"
#include "core/resources/resource_group.h"
#include "interface/2d_gui/imgui_ext.h"
#include "interface/imgui_impl_tumbra/imgui_impl_tumbra.h"
#include "interface/nodes/imnodes_context.h"
#include "interface/plot/implot_context.h"
#include "render/opengl/interface_texture.h"
#include "render/util2d/fonts.h"
#include "render/util2d/images.h"
#include "render/util2d/px.h"
#include "render/util2d/textures.h"

namespace Tumbra::Renderer2D {

namespace {

constexpr const char* kGlslVersion = "#version 150";
constexpr float kRudaScale = 0.8f;

/// A font of the set: its slot, its file in the resource group, its size.
struct FontSource {
    ImFont* Util2D::Fonts::*slot;
    const char* file;
    float size;  ///< pixels
};

/// The fonts in the order they enter the atlas: the first is the default font.
std::array<FontSource, 8> fontSources() {
    const float regular = Util2D::px(15);
    const float large = Util2D::px(20);
    using F = Util2D::Fonts;
    return {{{&F::SourceCodePro, "SourceCodePro-Regular.ttf", regular},
             {&F::OpenSans, "OpenSans-Regular.ttf", regular},
             {&F::OpenSansLarge, "OpenSans-Regular.ttf", large},
             {&F::OpenSansBold, "OpenSans-Bold.ttf", regular},
             {&F::OpenSansBoldLarge, "OpenSans-Bold.ttf", large},
             {&F::RudaBold, "Ruda-Bold.ttf", kRudaScale * regular},
             {&F::KarlaRegular, "Karla-Regular.ttf", regular},
             {&F::KarlaBold, "Karla-Bold.ttf", regular}}};
}

/// The atlas must never free the library image's bytes; Dear ImGui 1.86
/// copies data it does not own.
void addFonts(Util2D::Fonts& fonts) {
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;
    const ResourceGroup& group = TmGlobals->get<ResourceGroup>();
    for (const FontSource& source : fontSources()) {
        const Embedded::File* file = group.find(source.file);
        if (!file) {
            Logging::log(TmLoggingLevel::kError, TmLoggingName::kDefault)
                << "Font \"" << source.file << "\" is not in the group \"" << ResourceGroup::kName
                << "\"" << std::endl;
            continue;
        }
        fonts.*source.slot = ImGui::GetIO().Fonts->AddFontFromMemoryTTF(
            const_cast<unsigned char*>(file->data), int(file->size), source.size, &config);
    }
}

Util2D::TextureAtlas loadAtlas(const char* file, ImVec2 cellSize, ImVec2 padding) {
    Util2D::TextureAtlas atlas = Util2D::LoadImageGL(file);
    atlas.cellSize = cellSize;
    atlas.padding = padding;
    return atlas;
}

_TmTextureAtlas mirror(const Util2D::TextureAtlas& atlas) {
    return {reinterpret_cast<void*>(std::uintptr_t(atlas.handle)),
            {atlas.size.x, atlas.size.y},
            {atlas.cellSize.x, atlas.cellSize.y},
            {atlas.padding.x, atlas.padding.y}};
}

void loadAtlases(Util2D::Textures& textures) {
    textures.Icon1x = loadAtlas("icons_96dpi.png", ImVec2(21, 21), ImVec2(3, 8));
    textures.Icon2x = loadAtlas("icons_192dpi.png", ImVec2(42, 42), ImVec2(25, 35));
    _TmTextures& shared = TmGlobals->get<_TmTextures>();
    shared.Icon1x = mirror(textures.Icon1x);
    shared.Icon2x = mirror(textures.Icon2x);
}

void deleteTexture(const Util2D::TextureAtlas& atlas) {
    if (atlas.handle != 0) ImGui_ImplOpenGL3_DeleteTexture(atlas.handle);
}

}  // namespace

Session::Session() {
    if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
    context_ = ImGui::CreateContext();
    ImPlot::CreateContext();
    ImNodes::CreateContext();
    ImNodes::StyleColorsDark();
    ImGui_ImplTumbra_Init();
    ImGui_ImplOpenGL3_Init(kGlslVersion);
    addFonts(TmGlobals->emplace<Util2D::Fonts>());
    loadAtlases(TmGlobals->emplace<Util2D::Textures>());
    ImGuiExt::init();
}

Session::~Session() {
    ImGui::SetCurrentContext(context_);
    ImGuiExt::destroy();
    // At process exit the newer context objects are gone already.
    if (const Util2D::Textures* textures = TmGlobals->find<Util2D::Textures>()) {
        deleteTexture(textures->Icon1x);
        deleteTexture(textures->Icon2x);
    }
    TmGlobals->erase<Util2D::Textures>();
    if (_TmTextures* shared = TmGlobals->find<_TmTextures>()) *shared = {};
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplTumbra_Shutdown();
    ImPlot::DestroyContext();
    ImNodes::DestroyContext();
    TmGlobals->erase<Util2D::Fonts>();
    ImGui::DestroyContext(context_);
}

Session* session() {
    return TmGlobals->find<Session>();
}

bool inFrame() {
    const Session* running = session();
    return running && running->frameOpen;
}

}  // namespace Tumbra::Renderer2D
