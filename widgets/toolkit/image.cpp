#include "widgets/toolkit/image.h"

#include <string_view>
#include <utility>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/util/base64.h"
#include "render/util2d/images.h"
#include "widgets/toolkit/text_size.h"

namespace UI {

namespace {

constexpr float kEmptyWidth = 150.0f;
constexpr ImU32 kEmptyFill = 0xff333333;
constexpr ImU32 kEmptyText = 0xffdddddd;

Tumbra::Util2D::TextureAtlas upload(const std::vector<unsigned char>& bytes) {
    std::string key(1, char(TmGlobals->get<TmRenderStateComponent>().api));
    key.append(bytes.begin(), bytes.end());
    auto& entries = (TmGlobals->find<ImageTextures>() ? TmGlobals->get<ImageTextures>()
                                                      : TmGlobals->emplace<ImageTextures>())
                        .entries;
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    const auto atlas = Tumbra::Util2D::LoadImageGL(bytes.data(), int(bytes.size()));
    entries.emplace(std::move(key), atlas);
    return atlas;
}

}  // namespace

Image::Image(Yoga::Node* parent, const std::vector<unsigned char>& bytes) : TmWidget(parent) {
    setAspectRatio(1.0f);
    replace(bytes);
}

void Image::replace(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) {
        texture_ = 0;
        setWidth(kEmptyWidth);
        return;
    }
    const Tumbra::Util2D::TextureAtlas atlas = upload(bytes);
    if (atlas.size.x > 0.0f && atlas.size.y > 0.0f) {
        setWidth(atlas.size.x);
        setAspectRatio(atlas.size.x / atlas.size.y);
    }
    texture_ = atlas.handle;
}

void Image::draw() {
    const ImRect rect = getRect();
    if (rect.GetArea() <= 0.0f) return;
    ImDrawList* list = getDrawList();
    if (texture_ == 0) {
        list->AddRectFilled(rect.Min, rect.Max, kEmptyFill);
        const char* text = "No image";
        list->AddText(rect.GetCenter() - textSize(text) * 0.5f, kEmptyText, text);
        return;
    }
    // Textures hold their rows from the top on every draw interface.
    ImVec2 uv0(0.0f, 0.0f);
    ImVec2 uv1(1.0f, 1.0f);
    if (flipHorizontal) std::swap(uv0.x, uv1.x);
    if (flipVertical) std::swap(uv0.y, uv1.y);
    list->AddImage(reinterpret_cast<ImTextureID>(std::uintptr_t(texture_)), rect.Min, rect.Max, uv0,
                   uv1, IM_COL32_WHITE);
}

ImageBase64::ImageBase64(Yoga::Node* parent, const std::string& text) : Image(parent, {}) {
    replace(text);
}

void ImageBase64::replace(const std::string& text) {
    static constexpr std::string_view kMarker = ";base64,";
    std::string_view payload = text;
    if (payload.starts_with("data:")) {
        if (const std::size_t marker = payload.find(kMarker); marker != std::string_view::npos)
            payload.remove_prefix(marker + kMarker.size());
    }
    const std::vector<std::uint8_t> bytes = Tumbra::base64::decode(payload.data(), payload.size());
    Image::replace(std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

}  // namespace UI
