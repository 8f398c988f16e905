#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/util2d/texture_atlas.h"
#include "widgets/toolkit/widget.h"

namespace UI {

/// The textures of images shown by Image widgets, one per content and draw
/// interface (the key: one byte of the render state's draw interface, then
/// the encoded bytes), also for content that did not decode. A registry-
/// context object made by the first image; its textures live while the
/// process runs, so equal images share one.
struct ImageTextures {
    std::unordered_map<std::string, Tumbra::Util2D::TextureAtlas> entries;
};

/// A picture decoded from encoded bytes (PNG, JPEG and the others stb_image
/// reads), as wide as the image and of its aspect ratio; "No image" on grey
/// without one. Places no interactive item.
class TM_API Image : public TmWidget {
public:
    /// Aspect ratio 1, then replace(bytes).
    Image(Yoga::Node* parent, const std::vector<unsigned char>& bytes);

    /// No bytes: no texture, width 150. Otherwise the shared texture of the
    /// content, uploaded on first sight (needs the renderer's GL functions and
    /// a current context); one that decodes sets the width to the image's
    /// pixels and the aspect ratio to its own, one that does not leaves no
    /// texture and the width as it was.
    void replace(const std::vector<unsigned char>& bytes);

    /// The image over the node, white; or the grey box with "No image".
    void draw() override;

    /// The texture's GL name; 0 without one.
    std::uint32_t texture() const { return texture_; }

    bool flipHorizontal = false;
    bool flipVertical = false;

private:
    std::uint32_t texture_ = 0;
};

/// An Image from Base64 text, plain or as a "data:" URI.
class TM_API ImageBase64 : public Image {
public:
    ImageBase64(Yoga::Node* parent, const std::string& text);

    /// Decodes what follows the first ";base64," of a text beginning with
    /// "data:", else the whole text; whatever the decoder makes of text that
    /// is not Base64 goes to Image::replace.
    void replace(const std::string& text);
};

}  // namespace UI
