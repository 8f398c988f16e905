"""The application's own widgets, and icons drawn from the icon atlases.

Icons are packed atlas cells (`tumbra.icons`); the atlases are the
registry context "_Textures": `Icon1x` at normal and `Icon2x` at high
resolution."""

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra import icons
from tumbra.widgets.texture import texture_id


def _atlas(large):
    textures = tm.registry.ctx("_Textures")
    return textures.Icon2x if large else textures.Icon1x


def _uv(atlas, coord):
    """The cell's corners in texture coordinates; an atlas not loaded yet has size 0."""
    cx, cy = icons.unpack(coord)
    width, height = atlas.size.x or 1.0, atlas.size.y or 1.0
    left = atlas.padding.x + atlas.cellSize.x * cx
    top = atlas.padding.y + atlas.cellSize.y * cy
    return (ImVec2(left / width, top / height),
            ImVec2((left + atlas.cellSize.x) / width, (top + atlas.cellSize.y) / height))


def _cell(atlas):
    return ImVec2(atlas.cellSize.x, atlas.cellSize.y)


def _scaled_cell(atlas):
    return ImVec2(px(atlas.cellSize.x), px(atlas.cellSize.y))


def _add(drawlist, atlas, coord, top_left, bottom_right, tint):
    if bottom_right is None or bottom_right.x < 0:
        bottom_right = _cell(atlas)
    uv0, uv1 = _uv(atlas, coord)
    drawlist.AddImage(texture_id(atlas.handle), top_left, bottom_right, uv0, uv1, tint)


def AddImage(drawlist, coord, topLeft, bottomRight, tint=0xFFFFFFFF):
    """Icon `coord` of the normal atlas between the two points, tinted."""
    _add(drawlist, _atlas(False), coord, topLeft, bottomRight, tint)


def AddImageLarge(drawlist, coord, topLeft, bottomRight, tint=0xFFFFFFFF):
    """Icon `coord` of the high-resolution atlas, its corners on whole pixels."""
    top_left = ImVec2(int(topLeft.x), int(topLeft.y))
    if bottomRight is not None and bottomRight.x >= 0:
        bottomRight = ImVec2(int(bottomRight.x), int(bottomRight.y))
    _add(drawlist, _atlas(True), coord, top_left, bottomRight, tint)


def _image_button(id, coord, large):
    atlas = _atlas(large)
    size = _scaled_cell(atlas)
    uv0, uv1 = _uv(atlas, coord)
    imgui.PushID(str(id))
    imgui.ImageButton(texture_id(atlas.handle), size, uv0, uv1)
    imgui.PopID()
    return size


def ImageButton(id, coord):
    """An image button of one normal cell, scaled; returns its size."""
    return _image_button(id, coord, False)


def ImageButtonLarge(id, coord):
    """An image button of one high-resolution cell, scaled; returns its size."""
    return _image_button(id, coord, True)


def _image(atlas, coord):
    size = _scaled_cell(atlas)
    uv0, uv1 = _uv(atlas, coord)
    imgui.Image(texture_id(atlas.handle), size, uv0, uv1)
    return size


def ImageLarge(coord):
    """An image of one high-resolution cell, scaled; returns its size."""
    return _image(_atlas(True), coord)


def Image(coord):
    """An image of one normal cell, scaled, at the cursor moved by the frame padding."""
    cursor, padding = imgui.GetCursorPos(), imgui.GetStyle().FramePadding
    imgui.SetCursorPos(ImVec2(cursor.x + padding.x, cursor.y + padding.y))
    _image(_atlas(False), coord)
