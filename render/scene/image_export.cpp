#include "render/scene/image_export.h"

#include <spdlog/spdlog.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/util/base64.h"
#include "render/backend/frame.h"
#include "render/backend/render_lists.h"
#include "render/backend/render_target.h"
#include "render/scene/drawn_scenes.h"
#include "render/scene/submission/scene_submission.h"

namespace Tumbra::Renderer3D {

namespace {

constexpr int kChannels = 3;

/// Appends what the stb writers hand over to a byte list.
void appendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(context);
    const auto* begin = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

struct Image {
    std::vector<unsigned char> rgb;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

bool nothingSubmitted(const Backend::RenderLists& lists) {
    bool empty = lists.shaded.empty() && lists.wireframe.empty() && lists.limits.empty() &&
                 lists.combinedOutline.empty() && lists.ghostFrames.empty();
    for (std::size_t layer = 0; layer < Backend::kLayerCount; ++layer)
        empty = empty && lists.outlines[layer].empty() && lists.immediateFilled[layer].empty() &&
                lists.immediateFilledTransparent[layer].empty() && lists.lines[layer].empty();
    return empty;
}

/// A render of the viewport clears the frame's lists, so an export after a
/// finished frame would show the background alone: when nothing was
/// submitted since, the scenes of the viewport last set are submitted.
void submitViewportScenesIfNone() {
    const TmRenderStateComponent& state = TmGlobals->get<TmRenderStateComponent>();
    if (!Backend::isDrawingApi(state.api) || !Backend::isInitialised() ||
        !TmRegistry.valid(state.viewportEntity) || !nothingSubmitted(Backend::renderLists()))
        return;
    for (ecs::entity scene : drawnScenes())
        if (visibleIn3D(scene)) (void)submitScene(scene);
}

bool renderImage(Image& image) {
    submitViewportScenesIfNone();
    // An empty viewport has no picture to encode or scale.
    if (Backend::renderToChar(image.rgb, image.width, image.height) == TmStatus::kSuccess &&
        image.width > 0 && image.height > 0 &&
        image.rgb.size() == std::size_t(image.width) * std::size_t(image.height) * kChannels)
        return true;
    spdlog::error("Failed to renderToChar");
    return false;
}

}  // namespace

std::int32_t scaledHeight(std::int32_t width, std::int32_t height, std::int32_t targetWidth) {
    const float scaled = float(height) * (float(targetWidth) / float(width));
    return std::max<std::int32_t>(1, std::int32_t(std::lround(scaled)));
}

std::vector<unsigned char> encodeBmp(const std::vector<unsigned char>& rgb, std::int32_t width,
                                     std::int32_t height) {
    std::vector<unsigned char> file;
    if (width <= 0 || height <= 0 ||
        !stbi_write_bmp_to_func(appendBytes, &file, width, height, kChannels, rgb.data()))
        file.clear();
    return file;
}

TmStatus renderToImage(const std::string& path) {
    Image image;
    if (!renderImage(image)) return TmStatus::kFailure;
    const std::vector<unsigned char> file = encodeBmp(image.rgb, image.width, image.height);
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    if (file.empty() || !stream ||
        !stream.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size())) ||
        !stream.flush()) {
        spdlog::error("Failed to stbi_write_bmp");
        return TmStatus::kFailure;
    }
    return TmStatus::kSuccess;
}

TmStatus renderToBase64(std::string& out, int width) {
    Image image;
    if (!renderImage(image)) return TmStatus::kFailure;
    if (width > 0 && width != image.width) {
        // stb counts the bytes of an image in int: a larger one is refused
        // before anything is allocated.
        const double rows = std::max(1.0, double(image.height) * double(width) / image.width);
        if (double(width) * rows * kChannels > double(std::numeric_limits<int>::max())) {
            spdlog::error("Failed to stbir_resize_uint8_linear");
            return TmStatus::kFailure;
        }
        const std::int32_t height = scaledHeight(image.width, image.height, width);
        std::vector<unsigned char> scaled(std::size_t(width) * std::size_t(height) * kChannels);
        if (!stbir_resize_uint8(image.rgb.data(), image.width, image.height, 0, scaled.data(),
                                width, height, 0, kChannels)) {
            spdlog::error("Failed to stbir_resize_uint8_linear");
            return TmStatus::kFailure;
        }
        image = {std::move(scaled), width, height};
    }
    std::vector<unsigned char> png;
    if (image.width <= 0 || image.height <= 0 ||
        !stbi_write_png_to_func(appendBytes, &png, image.width, image.height, kChannels,
                                image.rgb.data(), image.width * kChannels)) {
        spdlog::error("Failed to stbi_write_png_to_func");
        return TmStatus::kFailure;
    }
    out = base64::encode(png.data(), png.size());
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Renderer3D
