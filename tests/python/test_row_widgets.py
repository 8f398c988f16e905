"""The script package's labels, buttons and rows, drawn in headless frames at 1280 x 720 with a
scripted mouse and keyboard: what each shows (by pixels) and what its draw returns."""

import gc

import imgui
import pytest
from imgui import ImVec2
from imgui_input import imgui_io  # noqa: F401 (a fixture)
from widget_frames import frames, place, surface  # noqa: F401 (fixtures)

from headless_2d import near
import tumbra
from tumbra import icons, layout, widgets
from tumbra.widgets import spacer
from tumbra.widgets.texture import texture_id
from tumbrac import registry
from tumbra.types import EnumItem
from tumbra.widgets.check_box import CheckBox
from tumbra.widgets.collapsing_header import CollapsingHeader
from tumbra.widgets.dropdown import Dropdown
from tumbra.widgets.enum_widget import EnumTextWidget, EnumWidget, EnumWidgetOut, EnumWithLabelWidget
from tumbra.widgets.file import File
from tumbra.widgets.history_item import HistoryItem
from tumbra.widgets.line_edit import LineEdit
from tumbra.widgets.menu_item import MenuItem
from tumbra.widgets.mouse_device import MouseDevice
from tumbra.widgets.tag import TagGroup
from tumbra.widgets.text import Text
from tumbra.widgets.text_button import TextButton, TextButton2, darken
from tumbra.widgets.text_field import TextField
from tumbra.widgets.text_large import TextLarge

LONG = "a label far longer than the twenty-three shown"
BLACK = (0, 0, 0)


def rgb(color):
    """A packed 0xAABBGGRR colour as the framebuffer shows it on black."""
    alpha = (color >> 24 & 0xFF) / 255
    return tuple(round((color >> shift & 0xFF) * alpha) for shift in (0, 8, 16))


def lit_columns(picture, y, left, right, rows=10):
    """The columns with a bright pixel in the rows from y - rows to y + rows."""
    return [x for x in range(left, right)
            if any(max(picture.at(x, row)) > 100 for row in range(y - rows, y + rows))]


@pytest.mark.parametrize("width, shown", [(400, LONG), (40, ".." + LONG[-23:])])
def test_a_text_elides_its_start_when_its_node_is_narrower_than_the_text(frames, width, shown):
    label = place(frames.make(Text, frames.root, LONG), 100, 100, width, 20)
    frames.frame(label.draw)
    picture = frames.pixels("text_%d" % width)
    lit = lit_columns(picture, 110, 90, 700)
    expected = frames.frame(lambda: imgui.CalcTextSize(shown).x)
    assert lit and abs(lit[-1] - (100 + expected)) <= 3 and abs(lit[0] - 100) <= 3


def test_a_text_at_least_as_wide_as_the_text_less_ten_pixels_shows_all_of_it(frames):
    label = frames.make(Text, frames.root, LONG)
    full = frames.frame(lambda: imgui.CalcTextSize(LONG).x)
    place(label, 100, 100, full - 10, 20)
    frames.frame(label.draw)
    lit = lit_columns(frames.pixels("text_just_fits"), 110, 90, 700)
    assert abs(lit[-1] - (100 + full)) <= 3


def button_frame(frames, button, **kwargs):
    return frames.frame(lambda: button.draw("Go", **kwargs))


def test_a_text_button_without_colour_draws_only_its_overlays_in_the_default_colour(frames):
    button = place(frames.make(TextButton, frames.root), 100, 100, 80, 30)
    button_frame(frames, button, color=None)
    plain = frames.pixels("text_button_none")
    assert plain.at(104, 104) == BLACK, "no background box"
    button_frame(frames, button, color=None, toggled=True)
    assert near(frames.pixels("text_button_none_toggled").at(104, 104), rgb(darken(0xFF222222, 0.05)))
    frames.move(104, 104)
    button_frame(frames, button, color=None)
    assert near(frames.pixels("text_button_none_hovered").at(104, 104), rgb(0xFF222222))


def test_a_text_button_fills_lightens_under_the_mouse_and_reports_a_left_click(frames):
    button = place(frames.make(TextButton, frames.root, width=80), 100, 100, 80, 30)
    color = 0xFF3355AA
    assert not button_frame(frames, button, color=color)
    picture = frames.pixels("text_button")
    assert near(picture.at(120, 115), rgb(color))
    assert near(picture.at(100, 115), rgb(darken(color, -0.05))), "the left line"
    assert near(picture.at(120, 100), rgb(darken(color, -0.1))), "the top line"
    assert near(picture.at(120, 129), rgb(darken(color))), "the outline"
    frames.move(120, 115, lambda: button.draw("Go", color))
    hovered = frames.frame(lambda: button.draw("Go", color))
    assert not hovered
    # The hover fill, then the colour itself over it.
    assert near(frames.pixels("text_button_hovered").at(120, 112), rgb(color))
    pressed, released = frames.click(120, 115, lambda: button.draw("Go#1", color))
    assert (pressed, released) == (True, False)
    assert near(frames.pixels("text_button_released").at(120, 112), rgb(color))


def test_a_sized_text_button_follows_its_text_and_reports_its_click(frames):
    button = frames.make(TextButton2, frames.root, "Open#menu")
    frames.frame()
    inner = button.getChild(0)
    wide = inner.getSize().x
    frames.frame(lambda: button.setText("Open the file"))
    frames.frame()
    assert inner.getSize().x > wide
    place(button, 200, 200, button.getSize().x, button.getSize().y)
    pressed, _ = frames.click(205, 205, button.draw)
    assert pressed is True


def test_a_check_box_shows_its_state_and_reports_a_left_click(frames):
    box = place(frames.make(CheckBox, frames.root), 50, 50, 16, 16)
    frames.frame(box.draw)
    assert near(frames.pixels("check_box").at(58, 58), rgb(0xFF555555))
    assert frames.click(58, 58, box.draw) == (True, False)
    assert near(frames.pixels("check_box_hovered").at(58, 58), rgb(0xFF444444))


def test_a_dropdown_entry_lights_when_active_or_hovered(frames):
    entry = place(frames.make(Dropdown, frames.root, "Choice#3"), 50, 50, 120, 30)
    frames.frame(entry.draw)
    assert frames.pixels("dropdown").at(52, 52) == BLACK
    frames.frame(lambda: entry.draw(active=True))
    assert near(frames.pixels("dropdown_active").at(52, 52), rgb(0x22FFFFFF))
    assert frames.click(52, 52, entry.draw) == (True, False)


def test_tags_draw_their_boxes_and_dim(frames):
    group = place(frames.make(TagGroup, frames.root, ["CTRL", "S"]), 100, 100, 200, 18)
    frames.frame(group.draw)
    picture = frames.pixels("tags")
    assert near(picture.at(299, 109), rgb(0xFFCCCCCC)), "the tags sit at the end"
    assert picture.at(102, 109) == BLACK
    frames.frame(lambda: group.draw(dimmed=True))
    assert near(frames.pixels("tags_dimmed").at(299, 109), rgb(0x80CCCCCC))


def popup_frame(item, submenu, opening=False):
    """A popup on white holding the menu item, opened by the frame when `opening`; whether the
    item was clicked."""
    def draw():
        if opening:
            imgui.OpenPopup("menu")
        imgui.SetNextWindowPos(ImVec2(90, 90))
        imgui.SetNextWindowSize(ImVec2(300, 60))
        clicked = False
        if imgui.BeginPopup("menu"):
            imgui.GetWindowDrawList().AddRectFilled(ImVec2(90, 90), ImVec2(390, 150), 0xFFFFFFFF)
            clicked = item.draw(submenu=submenu)
            imgui.EndPopup()
        return clicked
    return draw


def over_white(color):
    """A style colour (ImVec4) blended over white."""
    return tuple(round(255 * (1 - color.w) + c * 255 * color.w) for c in (color.x, color.y, color.z))


def popup_open_after_click(frames, item, submenu):
    frames.move(150, 110, popup_frame(item, submenu, opening=True))
    pressed, _ = frames.click(150, 110, popup_frame(item, submenu))
    opened = frames.frame(lambda: imgui.IsPopupOpen("menu"))
    return pressed, opened


@pytest.mark.parametrize("submenu, stays_open", [(True, True), (False, False)])
def test_a_menu_item_click_closes_the_popup_unless_it_opens_a_submenu(frames, submenu, stays_open):
    item = place(frames.make(MenuItem, frames.root, "Save#file", ["CTRL", "S"], icons.Scene, op="save"),
                 100, 100, 280, 26)
    assert item.op == "save" and item.height == 26
    assert popup_open_after_click(frames, item, submenu) == (True, stays_open)


def test_a_menu_item_lights_under_the_mouse_and_shows_a_submenu_arrow(frames):
    item = place(frames.make(MenuItem, frames.root, "Export"), 100, 100, 280, 26)
    draw = popup_frame(item, True)
    frames.move(150, 110, popup_frame(item, True, opening=True))
    frames.frame(draw)  # a popup shows from its second frame on
    frames.frame(draw)
    picture = frames.pixels("menu_item_submenu")
    hovered = imgui.GetStyle().Colors[imgui.ImGuiCol_ButtonHovered]
    assert near(picture.at(104, 102), over_white(hovered), 4)
    assert picture.at(104, 130) == (255, 255, 255), "only the item's row"
    assert near(picture.at(369, 113), (150, 150, 150), 20), "the arrow at the right padding"
    frames.move(600, 600, draw)
    frames.frame(draw)
    assert frames.pixels("menu_item").at(104, 102) == (255, 255, 255), "no background unhovered"


def test_a_file_entry_has_its_dot_at_the_right_end_and_lights_when_current(frames):
    entry = place(frames.make(File, frames.root), 100, 100, 130, 40)
    frames.frame(lambda: entry.draw("scene.tmb"))
    picture = frames.pixels("file")
    assert near(picture.at(221, 120), rgb(0xFF2266AA)), "the dot's centre"
    assert near(picture.at(217, 120), rgb(0xFF2266AA)) and not near(picture.at(215, 120), rgb(0xFF2266AA))
    assert near(picture.at(125, 104), rgb(0xFF222222))
    frames.frame(lambda: entry.draw("scene.tmb", current=True))
    assert near(frames.pixels("file_current").at(125, 104), rgb(0xFF555555))
    assert frames.click(125, 104, lambda: entry.draw("scene.tmb")) == (True, False)


ITEMS = [EnumItem("kFirst", 0, icons.Scene, "First", "the first"),
         EnumItem("kSecond", 1, icons.Cube, "", "the second")]


def test_an_icon_row_reports_the_clicked_position_and_the_hovered_tooltip(frames):
    row = place(frames.make(EnumWidget, frames.root, ITEMS), 100, 100, 200, 13)
    assert frames.frame(lambda: row.draw(0)) == (False, 0)
    assert not row.is_hovered()
    pressed, _ = frames.click(100 + 13 + 5, 105, lambda: row.draw(0))
    assert pressed == (True, 1)
    assert row.is_hovered() and row.getTooltip() == "the second"


def test_a_text_row_reports_the_clicked_option(frames):
    row = place(frames.make(EnumTextWidget, frames.root, ["Local", "World"]), 100, 100, 400, 20)
    assert frames.frame(lambda: row.draw("Local")) == (False, "Local")
    cell = row.getChild(1)
    pressed, _ = frames.click(int(cell.getTopLeft().x) + 10, 110, lambda: row.draw("Local"))
    assert pressed == (True, "World")


def test_an_icon_box_with_label_returns_nothing_edited_until_a_click(frames):
    box = place(frames.make(EnumWithLabelWidget, frames.root, ITEMS), 100, 100, 200, 60)
    out = frames.frame(lambda: box.draw(1))
    assert out == EnumWidgetOut(False, -1, "") and not box.isHovered()
    frames.frame(lambda: box.draw(1))
    button = box.getChild(1).getChild(0)
    x, y = int(button.getTopLeft().x) + 5, int(button.getTopLeft().y) + 5
    pressed, _ = frames.click(x, y, lambda: box.draw(1))
    assert pressed == EnumWidgetOut(True, 0, "the first") and box.isHovered()
    picture = frames.pixels("enum_with_label")
    assert near(picture.at(290, 150), rgb(0xFF111111))
    with pytest.raises(AssertionError):
        frames.make(EnumWithLabelWidget, frames.root, ["kFirst"])


def test_a_history_row_marks_undoable_and_cursor_and_asserts_its_children(frames):
    row = place(frames.make(HistoryItem, frames.root), 100, 100, 300, 20)
    frames.frame(lambda: row.draw("Move", cursor=True))
    picture = frames.pixels("history_item")
    assert near(picture.at(102, 110), rgb(0xFFEE7777)) and near(picture.at(107, 110), rgb(0xFF00FFFF))
    frames.frame(lambda: row.draw("Move", undoable=False))
    picture = frames.pixels("history_item_off")
    assert near(picture.at(102, 110), rgb(0xFF111111)) and near(picture.at(107, 110), rgb(0xFF111111))
    row.removeChild(row.getChild(2))
    with pytest.raises(AssertionError, match="did not have 3 children"):
        frames.frame(lambda: row.draw("Move"))


def test_a_collapsing_header_lights_under_the_mouse_and_reports_a_click(frames):
    header = place(frames.make(CollapsingHeader, frames.root, LONG), 100, 100, 300, 24)
    assert not frames.frame(header.draw)
    assert near(frames.pixels("collapsing_header").at(200, 105), rgb(0xFF333333))
    frames.move(200, 105, header.draw)
    frames.frame(header.draw)
    assert near(frames.pixels("collapsing_header_hovered").at(200, 105), rgb(0xFF555555))
    pressed, released = frames.click(200, 105, header.draw)
    assert pressed is True and not released


def test_a_text_field_fills_its_value_and_asserts_its_children(frames):
    field = place(frames.make(TextField, frames.root), 100, 100, 300, 20)

    def draw():
        imgui.GetWindowDrawList().AddRectFilled(ImVec2(0, 0), ImVec2(640, 360), 0xFFFFFFFF)
        field.draw("Name", "Hip")
    frames.frame(draw)
    style = imgui.GetStyle().Colors
    picture = frames.pixels("text_field")
    assert near(picture.at(395, 110), over_white(style[imgui.ImGuiCol_Button]), 4)
    assert picture.at(102, 110) == (255, 255, 255), "the label has no box"
    frames.move(300, 110, draw)
    frames.frame(draw)
    assert near(frames.pixels("text_field_hovered").at(395, 110),
                over_white(style[imgui.ImGuiCol_ButtonHovered]), 4)
    assert field.getChild(1).getSize().x == 300 - 60 - 5
    field.removeChild(field.getChild(1))
    with pytest.raises(AssertionError, match="did not have 2 children"):
        frames.frame(lambda: field.draw("Name", "Hip"))


ENTER = 13


def test_a_line_edit_takes_typed_text_and_reports_the_edit_on_enter_or_when_left(frames):
    edit = place(frames.make(LineEdit, frames.root, "ab"), 100, 100, 300, 30)
    edit.setPlaceholderText("Name")
    assert edit.getPlaceholderText() == "Name"
    frames.frame(edit.draw)
    assert frames.frame(edit.draw) is False, "the keyboard is given to it on the next frame"
    frames.io.AddInputCharactersUTF8("c")
    assert frames.frame(edit.draw) is False
    assert edit.getText() == "c", "given the keyboard, it selects its text"
    frames.io.AddInputCharactersUTF8("d")
    frames.frame(edit.draw)
    assert edit.getText() == "cd"
    picture = frames.pixels("line_edit_active")
    assert near(picture.at(100, 115), (0x22, 0x22, 0xFF)), "outlined while active"
    frames.io.KeyMap[imgui.ImGuiKey_Enter] = ENTER
    with frames.keys(ENTER):
        assert frames.frame(edit.draw) is True
    assert frames.frame(edit.draw) is False
    frames.io.AddInputCharactersUTF8("e")
    assert frames.frame(edit.draw) is False
    assert frames.click(900, 600, edit.draw) == (True, False), "the focus left after an edit"
    assert edit.getText() == "cde"


def test_a_line_edit_in_password_mode_stays_read_only(frames):
    edit = place(frames.make(LineEdit, frames.root, "secret"), 100, 100, 300, 30)
    assert edit.getEchoMode() == LineEdit.kNormal and edit.getFlags() == 0
    edit.setEchoMode(LineEdit.kPassword)
    edit.setReadOnly(False)
    read_only = imgui.ImGuiInputTextFlags_ReadOnly
    assert edit.getFlags() == imgui.ImGuiInputTextFlags_Password | read_only
    frames.frame(edit.draw)
    frames.frame(edit.draw)
    frames.io.AddInputCharactersUTF8("x")
    frames.frame(edit.draw)
    assert edit.getText() == "secret"
    edit.setEchoMode(LineEdit.kNormal)
    edit.setReadOnly()
    assert edit.getFlags() == read_only


def test_a_text_large_elides_long_labels(frames):
    label = place(frames.make(TextLarge, frames.root), 100, 100, 600, 30)
    frames.frame(lambda: label.draw(LONG))
    assert lit_columns(frames.pixels("text_large"), 115, 90, 800)


@pytest.mark.parametrize("button, color", [(None, 0xFFFFFFFF), (0, 0xFF5555FF), (1, 0xFF55FF55),
                                           (2, 0xFFFF5555)])
def test_the_mouse_device_dot_follows_the_pointer_in_the_button_colour(frames, button, color):
    device = place(frames.make(MouseDevice, frames.root), 0, 0, 1280, 720)
    if button is None:
        frames.move(640, 360, device.draw)
    else:
        frames.press(640, 360, device.draw, button=button)
    frames.frame(device.draw)
    picture = frames.pixels("mouse_device")
    assert near(picture.at(640, 360), rgb(color))
    assert picture.at(644, 360) != BLACK if button is not None else near(picture.at(644, 360), rgb(0xFF111111))
    if button is not None:
        frames.release(device.draw, button=button)


def test_spacers_take_the_free_space_and_live_without_a_reference(frames):
    row = place(frames.make(lambda: layout.Node(frames.root)), 0, 0, 600, 40)
    row.setFlexDirection(layout.FlexDirection.Row)
    fixed = layout.Node(row)
    fixed.setWidth(100)
    spacer.Horizontal(row)
    column = spacer.Vertical(row)
    gc.collect()
    frames.frame()
    assert row.getChildCount() == 3
    assert row.getChild(1).getSize().x == row.getChild(2).getSize().x == 250
    assert column.getFlexDirection() == layout.FlexDirection.Column


def vertices_and_textures(draw):
    """Draws on the window's list: the last four vertices (position, uv) and the textures used."""
    def frame():
        drawlist = imgui.GetWindowDrawList()
        draw(drawlist)
        vertices = [((v.pos.x, v.pos.y), (v.uv.x, v.uv.y)) for v in drawlist.VtxBuffer[-4:]]
        return vertices, {command.TextureId for command in drawlist.CmdBuffer}
    return frame


def cell_uv(atlas, cx, cy):
    left = atlas.padding.x + atlas.cellSize.x * cx
    top = atlas.padding.y + atlas.cellSize.y * cy
    return ((left / atlas.size.x, top / atlas.size.y),
            ((left + atlas.cellSize.x) / atlas.size.x, (top + atlas.cellSize.y) / atlas.size.y))


def test_an_icon_is_cut_from_its_atlas_cell_with_the_atlas_texture(frames):
    textures = registry.ctx("_Textures")
    coord = icons.pack(2, 3)
    vertices, used = frames.frame(vertices_and_textures(
        lambda drawlist: widgets.AddImage(drawlist, coord, ImVec2(10.5, 20.5), ImVec2(31, 41))))
    uv0, uv1 = cell_uv(textures.Icon1x, 2, 3)
    assert vertices[0] == ((10.5, 20.5), pytest.approx(uv0)) and vertices[2] == ((31, 41), pytest.approx(uv1))
    assert texture_id(textures.Icon1x.handle) in used and texture_id(textures.Icon1x.handle) != 0
    vertices, _ = frames.frame(vertices_and_textures(
        lambda drawlist: widgets.AddImageLarge(drawlist, coord, ImVec2(10.7, 20.2), ImVec2(31.9, 41.5))))
    uv0, uv1 = cell_uv(textures.Icon2x, 2, 3)
    assert vertices[0] == ((10, 20), pytest.approx(uv0)) and vertices[2] == ((31, 41), pytest.approx(uv1))
    for bottom_right in (None, ImVec2(-1, 50)):
        vertices, _ = frames.frame(vertices_and_textures(
            lambda drawlist: widgets.AddImage(drawlist, coord, ImVec2(5, 5), bottom_right)))
        assert vertices[2][0] == (textures.Icon1x.cellSize.x, textures.Icon1x.cellSize.y)


def test_icon_images_and_buttons_are_one_cell_scaled_by_the_interface(frames, monkeypatch):
    monkeypatch.setitem(tumbra._, "dpiScale", 2.0)
    textures = registry.ctx("_Textures")
    cell = textures.Icon1x.cellSize
    large = textures.Icon2x.cellSize
    sizes = frames.frame(lambda: [widgets.ImageButton("a", icons.Scene), widgets.ImageButtonLarge(1, icons.Scene),
                                  widgets.ImageLarge(icons.Scene)])
    assert [(s.x, s.y) for s in sizes] == [(2 * cell.x, 2 * cell.y)] + [(2 * large.x, 2 * large.y)] * 2

    def image():
        imgui.SetCursorPos(ImVec2(40, 40))
        widgets.Image(icons.Scene)
        return imgui.GetItemRectMin(), imgui.GetItemRectSize()
    top_left, size = frames.frame(image)
    padding = frames.frame(lambda: imgui.GetStyle().FramePadding)
    assert (top_left.x, top_left.y) == (40 + padding.x, 40 + padding.y)
    assert (size.x, size.y) == (2 * cell.x, 2 * cell.y)


@pytest.mark.parametrize("scale", [1.0, 2.0])
def test_fixed_lengths_follow_the_interface_scale(frames, monkeypatch, scale):
    monkeypatch.setitem(tumbra._, "dpiScale", scale)
    made = frames.frame(lambda: (CheckBox(frames.root), TextButton(frames.root), MenuItem(frames.root, "Open"),
                                 File(frames.root), MouseDevice(frames.root)))
    frames.frame()
    box, button, item, entry, device = made
    assert (box.getSize().x, box.getSize().y) == (16 * scale, 16 * scale)
    assert button.getWidth() == 20 * scale and entry.getWidth() == 130 * scale
    assert item.height == item.getHeight() == 26 * scale
    assert device.getSize().y == 100 * scale
