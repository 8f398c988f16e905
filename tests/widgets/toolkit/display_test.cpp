#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <string>
#include <vector>

#include "core/context/registry.h"
#include "core/util/base64.h"
#include "render/util2d/textures.h"
#include "widget_frame.h"
#include "widgets/toolkit/color_picker.h"
#include "widgets/toolkit/icon.h"
#include "widgets/toolkit/icon_widget.h"
#include "widgets/toolkit/image.h"
#include "widgets/toolkit/rectangle.h"
#include "widgets/toolkit/text.h"

namespace {

void place(Yoga::Node& node, float left, float top) {
    node.setPositionType(YGPositionType::kAbsolute);
    node.setPosition(left, YGEdge::kLeft);
    node.setPosition(top, YGEdge::kTop);
}

/// A PNG of width x height pixels, the top half red and the bottom half blue.
std::vector<unsigned char> redOverBlue(int width, int height) {
    std::vector<unsigned char> rgb(std::size_t(width * height * 3));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgb[std::size_t((y * width + x) * 3)];
            p[0] = y < height / 2 ? 255 : 0;
            p[2] = y < height / 2 ? 0 : 255;
        }
    std::vector<unsigned char> png;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            auto* bytes = static_cast<unsigned char*>(data);
            static_cast<std::vector<unsigned char>*>(out)->insert(
                static_cast<std::vector<unsigned char>*>(out)->end(), bytes, bytes + size);
        },
        &png, width, height, 3, rgb.data(), width * 3);
    return png;
}

class ToolkitDisplay : public WidgetFrame {
protected:
    /// How many pixels of the rectangle have exactly that colour.
    static int count(const Pixels& pixels, const ImRect& rect, std::array<int, 3> color) {
        return countWhere(pixels, rect, [&](std::array<int, 3> p) { return p == color; });
    }

    /// How many pixels of the rectangle pass the test.
    template <typename Test>
    static int countWhere(const Pixels& pixels, const ImRect& rect, Test test) {
        int n = 0;
        for (int y = int(rect.Min.y); y < int(rect.Max.y); ++y)
            for (int x = int(rect.Min.x); x < int(rect.Max.x); ++x)
                if (test(at(pixels, x, y))) ++n;
        return n;
    }
};

// The label's inner node is at least as large as the text, and follows a
// new text; the text is drawn in its colour inside that node.
TEST_F(ToolkitDisplay, TextSizesItsInnerNodeAndDrawsInItsColour) {
    std::unique_ptr<UI::Text> text;
    frame({}, [&] { text = std::make_unique<UI::Text>(&root, "Solver", 0xff00ff00); });
    place(*text, 30, 40);
    EXPECT_FLOAT_EQ(text->inner().getMinHeight(), ImGui::GetFontSize());
    const float width = text->inner().getMinWidth();
    EXPECT_GT(width, 20.0f);
    frame({}, [&] { text->setText("Solver with a longer name"); });
    EXPECT_GT(text->inner().getMinWidth(), width);
    frame({}, [&] { text->setText("S"); });
    EXPECT_LT(text->inner().getMinWidth(), width);
    frame({}, [&] { text->setText("Solver"); });

    const Pixels pixels = picture([&] { text->draw(); });
    savePng("text", pixels);
    const ImRect inner = text->inner().getRect();
    EXPECT_EQ(inner.Min.x, 30.0f);
    const auto green = [](std::array<int, 3> p) { return p[1] > 128 && p[0] == 0 && p[2] == 0; };
    EXPECT_GT(countWhere(pixels, inner, green), 10) << "glyphs in the colour";
    EXPECT_EQ(countWhere(pixels, ImRect(0, 0, float(kWidth), 40), green), 0);
}

TEST_F(ToolkitDisplay, RectangleFillsAndStrokesOnlyWhenTold) {
    UI::Rectangle box(&root);
    place(box, 50, 50);
    box.setWidth(60);
    box.setHeight(40);
    const Pixels plain = picture([&] { box.draw(); });
    EXPECT_EQ(count(plain, ImRect(40, 40, 120, 100), {0, 0, 0}), 80 * 60) << "nothing visible";
    box.setOverrideFillColor(0xff0000ff);
    box.setOverrideStrokeColor(0xff00ff00);
    const Pixels pixels = picture([&] { box.draw(); });
    savePng("rectangle", pixels);
    EXPECT_EQ(at(pixels, 80, 70), rgb(0xff0000ff)) << "fill";
    EXPECT_EQ(at(pixels, 80, 50), rgb(0xff00ff00)) << "stroke";
    EXPECT_EQ(at(pixels, 80, 45), rgb(0)) << "outside";
}

// An image is as wide as its pixels with its aspect ratio, drawn the right
// way up; equal content shares one texture; no content shows "No image".
TEST_F(ToolkitDisplay, ImageTakesItsSizeAndSharesTextures) {
    const std::vector<unsigned char> png = redOverBlue(40, 20);
    UI::Image image(&root, png);
    UI::Image twin(&root, png);
    place(image, 20, 20);
    EXPECT_NE(image.texture(), 0u);
    EXPECT_EQ(twin.texture(), image.texture());
    EXPECT_EQ(TmGlobals->get<UI::ImageTextures>().entries.size(), 1u);
    EXPECT_FLOAT_EQ(image.getWidth(), 40.0f);
    EXPECT_FLOAT_EQ(image.getAspectRatio(), 2.0f);

    const Pixels pixels = picture([&] { image.draw(); });
    savePng("image", pixels);
    EXPECT_EQ(image.getSize().y, 20.0f);
    EXPECT_EQ(at(pixels, 40, 24), (std::array<int, 3>{255, 0, 0})) << "top row red";
    EXPECT_EQ(at(pixels, 40, 36), (std::array<int, 3>{0, 0, 255})) << "bottom row blue";
    image.flipVertical = true;
    const Pixels flipped = picture([&] { image.draw(); });
    EXPECT_EQ(at(flipped, 40, 24), (std::array<int, 3>{0, 0, 255}));

    image.replace({});
    EXPECT_EQ(image.texture(), 0u);
    EXPECT_FLOAT_EQ(image.getWidth(), 150.0f);
    const Pixels empty = picture([&] { image.draw(); });
    savePng("image_empty", empty);
    EXPECT_EQ(at(empty, 25, 25), rgb(0xff333333));
    const auto light = [](std::array<int, 3> p) { return p[0] > 0x90 && p[0] == p[2]; };
    EXPECT_GT(countWhere(empty, image.getRect(), light), 10) << "the text";

    // Bytes that do not decode: no texture, the width as it was, tried once.
    image.setWidth(70);
    image.replace({1, 2, 3, 4});
    image.replace({1, 2, 3, 4});
    EXPECT_EQ(image.texture(), 0u);
    EXPECT_FLOAT_EQ(image.getWidth(), 70.0f);
    EXPECT_EQ(TmGlobals->get<UI::ImageTextures>().entries.size(), 2u);
}

TEST_F(ToolkitDisplay, Base64ImagesDecodeThePayload) {
    const std::vector<unsigned char> png = redOverBlue(8, 8);
    const std::string text = Tumbra::base64::encode(png.data(), png.size());
    UI::Image bytes(&root, png);
    UI::ImageBase64 plain(&root, text);
    UI::ImageBase64 uri(&root, "data:image/png;base64," + text);
    EXPECT_NE(bytes.texture(), 0u);
    EXPECT_EQ(plain.texture(), bytes.texture());
    EXPECT_EQ(uri.texture(), bytes.texture());
    UI::ImageBase64 notAUri(&root, "image/png;base64," + text);
    EXPECT_EQ(notAUri.texture(), 0u) << "only a data: text is cut";
    UI::ImageBase64 empty(&root, "");
    EXPECT_FLOAT_EQ(empty.getWidth(), 150.0f);
}

// Wider than px(20): the double-resolution atlas; otherwise the normal one.
TEST_F(ToolkitDisplay, IconWidgetPicksTheAtlasByItsSize) {
    const auto& textures = TmGlobals->get<Tumbra::Util2D::Textures>();
    ASSERT_NE(textures.Icon1x.handle, textures.Icon2x.handle);
    for (const auto& [size, handle] :
         {std::pair{24.0, textures.Icon2x.handle}, std::pair{16.0, textures.Icon1x.handle}}) {
        UI::IconWidget icon(&root, UI::Icon::pack(1, 18), size, 0xffffffff);
        place(icon, 10, 10);
        std::vector<ImTextureID> drawn;
        frame({}, [&] {
            icon.draw();
            for (const ImDrawCmd& command : ImGui::GetWindowDrawList()->CmdBuffer)
                if (command.ElemCount != 0) drawn.push_back(command.TextureId);
        });
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back(), reinterpret_cast<ImTextureID>(std::uintptr_t(handle))) << size;
        EXPECT_EQ(icon.getSize().x, float(size)) << "not scaled";
    }
}

// The popup anchor hangs at the row's right edge, its bottom 0.9 x px(220)
// + px(5) below the row's bottom.
TEST_F(ToolkitDisplay, ColorPickerAnchorSitsWhereItsLayoutPutsIt) {
    Yoga::Node line(&root);
    line.setFlexDirection(YGFlexDirection::kRow);
    std::unique_ptr<UI::ColorPicker> picker;
    frame({}, [&] { picker = std::make_unique<UI::ColorPicker>(&line, "Tint"); });
    root.setPadding(20, YGEdge::kAll);
    frame({}, [&] { picker->draw(TmColor(1, 0, 0, 0.5f)); });
    EXPECT_EQ(picker->getSize().y, 20.0f) << "its minimum height";
    const ImRect row = picker->getRect();
    const ImRect anchor = picker->anchor().getRect();
    EXPECT_EQ(row.Min.x, 20.0f);
    EXPECT_EQ(row.Max.x, float(kWidth) - 20.0f);
    EXPECT_EQ(anchor.Max.x, row.Max.x);
    EXPECT_FLOAT_EQ(anchor.Max.y, row.Max.y + 0.9f * 220.0f + 5.0f);
    EXPECT_EQ(picker->popupID, "colorPickerPopup" + picker->anchor().getUniqueName());
    EXPECT_GE(picker->swatch().getSize().x, 100.0f);
}

// A click on the swatch opens the popup under the row; a click on the hue
// bar edits red, green and blue and keeps the alpha passed in.
TEST_F(ToolkitDisplay, ColorPickerOpensAndEditsTheHue) {
    Yoga::Node line(&root);
    line.setFlexDirection(YGFlexDirection::kRow);
    std::unique_ptr<UI::ColorPicker> picker;
    frame({}, [&] { picker = std::make_unique<UI::ColorPicker>(&line, "Tint"); });
    picker->setMaxWidth(300);
    TmColor color(1, 0, 0, 0.5f);
    UI::ColorPicker::ReturnValue result;
    const auto draw = [&] {
        result = picker->draw(color);
        color = result.value;
    };
    frame({}, draw);
    EXPECT_FALSE(result.editing);
    const ImVec2 swatch = picker->swatch().getRect().GetCenter();
    const Pixels closed = picture(draw);
    savePng("color_picker_closed", closed);
    EXPECT_EQ(at(closed, int(swatch.x), int(swatch.y)), (std::array<int, 3>{127, 0, 0}))
        << "the swatch in the colour, half transparent";
    frame({swatch}, draw);
    frame({swatch, true}, draw);
    frame({swatch}, draw);
    EXPECT_TRUE(result.editing);
    EXPECT_FALSE(result.edited);

    ImGuiWindow* popup = ImGui::GetCurrentContext()->OpenPopupStack.back().Window;
    ASSERT_NE(popup, nullptr);
    const ImVec2 origin(popup->Pos.x + popup->WindowPadding.x,
                        popup->Pos.y + popup->WindowPadding.y);
    const float bar = ImGui::GetFrameHeight();
    const ImVec2 hue(origin.x + 220.0f - bar / 2.0f, origin.y + 60.0f);
    const Pixels open = picture(draw, {swatch});
    savePng("color_picker_open", open);
    EXPECT_EQ(at(open, int(origin.x) - 2, int(origin.y) + 100), rgb(0xff333333)) << "popup fill";

    bool edited = false;
    const auto watch = [&] {
        draw();
        edited = edited || result.edited;
    };
    frame({hue}, watch);
    frame({hue, true}, watch);
    frame({hue}, watch);
    EXPECT_TRUE(edited);
    EXPECT_TRUE(result.editing);
    EXPECT_FLOAT_EQ(color.a, 0.5f) << "alpha kept";
    EXPECT_NE(color, TmColor(1, 0, 0, 0.5f)) << "another hue";
}

TEST_F(ToolkitDisplay, ZeroSizeDisplayWidgetsDrawNothing) {
    std::unique_ptr<UI::Text> text;
    frame({}, [&] { text = std::make_unique<UI::Text>(&root, "x", 0xffffffff); });
    text->hide();
    UI::Rectangle box(&root);
    box.setOverrideFillColor(0xffffffff);
    UI::IconWidget icon(&root, 0, 0.0, 0xffffffff);
    UI::Image image(&root, {});
    image.setWidth(0);
    frame({}, [&] {
        ImDrawList* list = ImGui::GetWindowDrawList();
        const int before = list->VtxBuffer.Size;
        text->draw();
        box.draw();
        icon.draw();
        image.draw();
        EXPECT_EQ(list->VtxBuffer.Size, before);
    });
}

}  // namespace
