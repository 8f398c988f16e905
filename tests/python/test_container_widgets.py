"""The script package's scroll area, modal window, popup and gate mask in headless frames at
1280 x 720 with a scripted mouse: scrolling and its bar, what a modal lets through to the
interface under it, how the overlays close, and the gate mask's darkening by pixels."""

import imgui
import pytest
import tumbra_testing as probe
from headless_2d import near
from imgui import ImVec2
from imgui_input import imgui_io  # noqa: F401 (a fixture)
from widget_frames import frames, place, surface  # noqa: F401 (fixtures)

from tumbra import layout, transition
from tumbra.widgets import camera_reticle
from tumbra.widgets.camera_reticle import GateMask
from tumbra.widgets.scroll_area import ScrollArea, ScrollBar
from tumbra.widgets.text_button import TextButton
from tumbra.widgets.window import Popup, WindowModal

WHITE = (255, 255, 255)


def scroll_area(frames, content_height):
    """A 400 x 300 scroll area at (100, 100) holding one block of that height."""
    holder = place(frames.make(lambda: layout.Node(frames.root)), 100, 100, 400, 300)
    area = ScrollArea(holder)
    block = layout.Node(area.container())
    block.setHeight(content_height)
    frames.frame()
    return area


def area_frame(area, fill=0xFF3366CC):
    """The area's frame: a coloured block inside, then the bar; returns the frame time."""
    def draw():
        area.draw_begin()
        block = area.container().getChild(0)
        area.getDrawList().AddRectFilled(block.getTopLeft(), block.getBottomRight(), fill)
        area.draw_end()
        return imgui.GetIO().DeltaTime
    return draw


@pytest.fixture
def tenth_second_frames(monkeypatch):
    """Animations advance by 0.1 s a frame, whatever the clock says."""
    monkeypatch.setattr(transition, "frame_time", lambda dt: dt or 0.1)


def test_a_scroll_area_whose_content_fits_has_no_bar_and_stays_at_the_top(frames):
    area = scroll_area(frames, 100)
    for _ in range(3):
        frames.move(300, 200, area_frame(area))
    frames.frame(area_frame(area), wheel=-3.0)
    assert area.scroll_position() == 0.0
    area.set_scroll_position(50)
    assert area.scroll_position() == 0.0
    picture = frames.pixels("scroll_area_fits")
    assert all(picture.at(x, 250) == (0, 0, 0) for x in range(488, 500)), "no bar"


def test_the_wheel_scrolls_content_that_overflows_within_its_bounds(frames, tenth_second_frames):
    area = scroll_area(frames, 1200)
    for _ in range(2):
        frames.move(300, 200, area_frame(area))
    dt = frames.frame(area_frame(area), wheel=-2.0)
    assert area.scroll_position() == pytest.approx(2 * 200 * dt)
    area.set_scroll_position(40)
    frames.frame(area_frame(area))
    frames.frame(area_frame(area))
    assert area.container().getTopLeft().y == 100 - 40
    frames.frame(area_frame(area), wheel=-1e9)
    assert area.scroll_position() == 1200 - 300
    area.set_scroll_position(-10)
    assert area.scroll_position() == 0
    for _ in range(3):
        frames.frame(area_frame(area))
    picture = frames.pixels("scroll_area_overflows")
    slider = area.slider
    assert slider.getSize().y == pytest.approx(300 * 300 / 1200)
    middle = slider.getTopLeft().y + slider.getSize().y / 2
    assert near(picture.at(494, int(middle)), (0x66, 0x66, 0x66), 12), "the bar faded in"


def test_the_slider_keeps_twenty_pixels_for_a_very_tall_content(frames):
    area = scroll_area(frames, 100000)
    for _ in range(3):
        frames.move(300, 200, area_frame(area))
    assert area.slider.getSize().y == 20


def test_dragging_the_slider_scrolls_by_the_drag_over_the_ratio(frames):
    area = scroll_area(frames, 1200)
    draw = area_frame(area)
    for _ in range(3):
        frames.move(494, 120, draw)
    frames.press(494, 120, draw)
    frames.move(494, 150, draw)
    frames.frame(draw)
    assert area.scroll_position() == pytest.approx(30 * 4)
    frames.release(draw)
    frames.move(494, 200, draw)
    frames.frame(draw)
    assert area.scroll_position() == pytest.approx(30 * 4), "released: no more dragging"


def test_an_alt_middle_drag_moves_the_content_with_the_pointer(frames):
    area = scroll_area(frames, 1200)
    draw = area_frame(area)
    for _ in range(2):
        frames.move(300, 300, draw)
    frames.io.KeyAlt = True
    try:
        frames.press(300, 300, draw, button=2)
        frames.move(300, 260, draw)
        frames.frame(draw)
        assert area.scroll_position() == pytest.approx(40)
        frames.release(draw, button=2)
        frames.move(300, 200, draw)
    finally:
        frames.io.KeyAlt = False
    assert area.scroll_position() == pytest.approx(40)


def test_the_scroll_bar_packs_its_opacity_into_its_colours(frames):
    bar = frames.make(ScrollBar, frames.root)
    assert (bar.getFill(), bar.getStroke(), bar.getShadow()) == (0xFF666666, 0xFF000000, 0x4C000000)
    bar.set_opacity(0.5)
    assert (bar.getFill(), bar.getStroke()) == (0x7F666666, 0x7F000000)


class Under(layout.Panel):
    """A panel whose white button fills the display's top-left quarter."""

    def __init__(self, parent):
        super().__init__("under", parent)
        place(self, 0, 0, 640, 360)
        self.button = place(TextButton(self), 0, 0, 640, 360)
        self.clicked = False

    def draw(self):
        self.clicked = self.button.draw("Under", 0xFFFFFFFF)


@pytest.fixture
def panel_tree():
    """No panel, update request or cached draw order left by another test."""
    layout.clear()
    yield
    layout.clear()


def modal_scene(frames, cls=WindowModal):
    """The panel under an overlay; the frame's draw returns whether the panel's button was
    clicked."""
    under = Under(frames.root)
    overlay = frames.make(cls, frames.root)

    def draw():
        layout.draw(frames.root)
        overlay.draw()
        return under.clicked
    return under, overlay, draw


def settle(frames, draw, count=8):
    for _ in range(count):
        frames.frame(draw)
    layout.update()


def container_centre(overlay):
    container = overlay.get_container()
    top_left, size = container.getTopLeft(), container.getSize()
    return int(top_left.x + size.x / 2), int(top_left.y + size.y / 2)


def test_a_modal_keeps_a_click_inside_closes_on_a_click_outside_and_blocks_the_panels_under_it(frames, panel_tree):
    under, modal, draw = modal_scene(frames)
    settle(frames, draw)
    x, y = container_centre(modal)
    assert frames.click(x, y, draw) == (False, False)
    layout.update()
    assert modal.isVisible()
    assert frames.click(100, 100, draw) == (False, False), "the modal takes the click"
    layout.update()
    assert modal.isHidden()
    assert frames.click(100, 100, draw)[0] is True, "closed, it lets clicks through"


def test_a_modal_dims_the_display_and_draws_its_window_with_a_shadow(frames, tenth_second_frames, panel_tree):
    under, modal, draw = modal_scene(frames)
    modal.request_show()
    settle(frames, draw)
    frames.move(1000, 600, draw)
    queued = frames.frame(lambda: (draw(), [type(e).__name__ for e in probe.queuedEffects()[-1]])[1])
    assert queued == ["DropShadowParams"], "the blur only while it opens"
    picture = frames.pixels("window_modal")
    assert near(picture.at(50, 50), (170, 170, 170), 4), "white dimmed by 0x55 black"
    x, y = container_centre(modal)
    body = modal.get_body()
    assert near(picture.at(x, int(body.getTopLeft().y) + 20), (0x33, 0x33, 0x33), 4)
    header = modal.get_container().getChild(0)
    assert near(picture.at(x - 50, int(header.getTopLeft().y) + 3), (0x22, 0x22, 0x22), 4)


def test_a_modal_opens_with_a_blur_and_closes_with_its_close_button(frames, tenth_second_frames, panel_tree):
    under, modal, draw = modal_scene(frames)
    modal.request_show()
    effects = frames.frame(lambda: (draw(), probe.queuedEffects()[-1])[1])
    assert [type(e).__name__ for e in effects] == ["DropShadowParams", "GaussianBlurParams"]
    assert effects[0].color == 0x33000000 and effects[0].radius == 10
    scale = 0.75 + 0.25 * transition.ease_out_expo(0.1 / 0.3)
    assert effects[1].radius == pytest.approx((1 - scale) * 200, rel=1e-5)
    assert (effects[0].offset.x, effects[0].offset.y) == (5, -5)
    settle(frames, draw)
    close = modal.get_container().getChild(0).getChild(0).getChild(1)
    corner = close.getTopLeft()
    frames.click(int(corner.x) + 5, int(corner.y) + 5, draw)
    layout.update()
    assert modal.isHidden()
    modal.request_show()
    layout.update()
    assert modal.isVisible()


def test_a_popup_closes_on_a_click_where_no_item_is(frames, tenth_second_frames, panel_tree):
    under, popup, draw = modal_scene(frames, Popup)
    popup.request_show()
    effects = frames.frame(lambda: (draw(), probe.queuedEffects()[-1])[1])
    assert [type(e).__name__ for e in effects] == ["DropShadowParams", "OpacityParams"]
    settle(frames, draw)
    frames.move(1000, 600, draw)
    picture = frames.pixels("popup")
    x, y = container_centre(popup)
    assert near(picture.at(x, y), (0x33, 0x33, 0x33), 4)
    frames.click(x, y, draw)
    layout.update()
    assert popup.isHidden()


class Options:
    def __init__(self, **values):
        self.values = values

    def getIntegerOption(self, name, defaultValue=0):
        return self.values.get(name, defaultValue)


@pytest.mark.parametrize("width, height, ratio", [(1920, 1080, 1920 / 1080), (0, 0, 1.0),
                                                  (1000, 0, 1000.0), (0, 500, 1 / 500)])
def test_the_gate_mask_takes_the_output_aspect_ratio_with_zero_as_one(monkeypatch, frames, width, height, ratio):
    monkeypatch.setattr(camera_reticle, "host", Options(outputResolutionWidth=width,
                                                        outputResolutionHeight=height))
    mask = frames.make(GateMask, frames.root)
    mask.update()
    assert mask.mask.getAspectRatio() == pytest.approx(ratio)


def test_the_gate_mask_darkens_outside_the_camera_gate(monkeypatch, frames):
    monkeypatch.setattr(camera_reticle, "host", Options(outputResolutionWidth=1920,
                                                        outputResolutionHeight=1080))
    viewport = place(frames.make(lambda: layout.Node(frames.root)), 0, 0, 1280, 720)
    mask = GateMask(viewport)
    # An option change finds the mask by its name and has it update in the next pass.
    layout.on_option_set("outputResolutionWidth")
    layout.update()
    frames.frame()

    def draw():
        drawlist = imgui.GetWindowDrawList()
        drawlist.AddRectFilled(ImVec2(0, 0), ImVec2(1280, 720), 0xFFFFFFFF)
        mask.draw()
    frames.frame(draw)
    picture = frames.pixels("gate_mask")
    # 60 percent of 1280 wide at 16:9: 768 x 432 at (256, 144).
    inner = mask.mask
    assert (inner.getTopLeft().x, inner.getTopLeft().y) == (256, 144)
    assert (inner.getSize().x, inner.getSize().y) == (768, 432)
    dark = (85, 85, 85)
    for x, y in ((100, 360), (640, 60), (1200, 360), (640, 680), (10, 10)):
        assert near(picture.at(x, y), dark, 3), (x, y)
    for x, y in ((640, 360), (270, 160), (1010, 560)):
        assert picture.at(x, y) == WHITE, (x, y)
    assert picture.at(257, 360) == WHITE, "the white outline"
    mask.set_opacity(0.0)
    frames.frame(draw)
    assert frames.pixels("gate_mask_clear").at(100, 360) == WHITE
