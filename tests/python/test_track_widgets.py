"""The arrangement view's track header and clip boxes of tumbra.widgets, drawn on the headless
screen with a scripted mouse: colours, labels, actions, the boxes' widths, the strips of rows
out of view, notes, hover and the rubber band."""

import types

import imgui
import pytest
import tumbrac as tm
from current_scene import scene  # noqa: F401 (a fixture)
from imgui import ImVec2
from imgui_input import imgui_io  # noqa: F401 (a fixture)
from tumbra import layout
from tumbra.util import col
from tumbra.widgets import animation_clip_widget, simulation_clip_widget
from tumbra.widgets.track_widget import Action, PressState, TrackWidget
from tumbrac import properties as props
from tumbrac import types as t
from widget_frames import place, surface  # noqa: F401 (a fixture)
from widget_gestures import rgb, screen  # noqa: F401 (a fixture)

LEFT, TOP, WIDTH, HEIGHT = 100, 100, 300, 50
TRACK_COLOR = t.Color(0.0, 0.5, 1.0)


@pytest.fixture
def track(scene):
    made = tm.scene.create(tm.kAnimationTrack, "drums")
    props.setColor(made, "color", TRACK_COLOR)
    return made


@pytest.fixture
def header(screen, track):
    widget = screen.make(TrackWidget, screen.root, track, HEIGHT)
    place(widget, LEFT, TOP, WIDTH, HEIGHT)
    screen.frame(widget.draw)
    return widget


def middle(node):
    top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
    return ((top_left.x + bottom_right.x) / 2, (top_left.y + bottom_right.y) / 2)


def test_the_header_lays_out_monitor_solo_and_mute_after_the_name(header):
    monitor, solo, mute = (header.buttons[name] for name in ("monitor", "solo", "mute"))
    assert monitor.getTopLeft().x < solo.getTopLeft().x < mute.getTopLeft().x
    assert [button.getSize().x for button in (monitor, solo, mute)] == [20, 20, 20]
    assert mute.getBottomRight().x == LEFT + WIDTH - 5
    assert header.left.getSize().x == 16 and header.right_top.getSize().y == 25
    assert header.text.getTopLeft().x == header.right_top.getTopLeft().x + 5


def test_the_header_colours_show_the_track_and_its_switches(screen, header, track):
    props.setBoolean(track, "mute", True)
    props.setBoolean(track, "monitor", True)
    picture = screen.picture("track_header", header.draw)
    inside = lambda name: picture.at(int(header.buttons[name].getTopLeft().x) + 3, TOP + 15)  # noqa: E731
    assert [inside(name) for name in ("mute", "solo", "monitor")] == [rgb(0xFF3399BB), rgb(0xFF222222),
                                                                      rgb(0xFF3333AA)]
    assert picture.at(LEFT + 8, TOP + 40) == rgb(TRACK_COLOR.toHex())  # the colour strip
    assert picture.at(LEFT + 100, TOP + 40) == rgb(0xFF111111)  # background
    assert picture.at(LEFT + 100, TOP) == rgb(0xFF333333)  # outline


def test_a_selected_track_is_outlined_green(screen, header, track):
    tm.scene.setSelection([track])
    try:
        picture = screen.picture("track_header_selected", header.draw)
    finally:
        tm.scene.setSelection([])
    assert picture.at(LEFT + 100, TOP) == rgb(0xFF5DFF0E)


@pytest.mark.parametrize("name, action, tooltip", [
    ("mute", Action.kMute, "Enabled"), ("solo", Action.kSolo, "Solo"), ("monitor", Action.kRecord, "Monitor")])
def test_a_button_click_gives_its_action_and_hovering_it_its_tooltip(screen, header, name, action, tooltip):
    layout.clear_tooltip()
    hovered, pressed, released = screen.tap(header.draw, middle(header.buttons[name]))
    assert layout.get_tooltip() == tooltip
    assert hovered.action == Action.kNone and pressed.action == action


def test_the_buttons_are_labelled_by_the_track_name(screen, header, track, monkeypatch):
    labels = []
    for button in header.buttons.values():
        original = button.draw
        monkeypatch.setattr(button, "draw", lambda label, color, _draw=original: labels.append(label) or _draw(
            label, color))
    screen.frame(header.draw)
    name = tm.scene.getName(track)
    assert sorted(labels) == sorted(["M##" + name, "S##" + name, "O##" + name])


def test_pressing_the_header_activates_it_until_the_release(screen, header):
    point = (LEFT + 100, TOP + 40)
    states = screen.drag(header.draw, point, (point[0] + 30, point[1]), steps=1)
    assert states[0] == PressState()
    assert (states[1].is_activated, states[1].is_active) == (True, True)
    assert (states[2].is_activated, states[2].is_active) == (False, True)
    assert (states[3].is_deactivated, states[3].is_active) == (True, False)


GRID = t.Rect2D(ImVec2(100, 100), ImVec2(1100, 400))
ZOOM = ImVec2(10, 30)  # ten pixels a frame, rows thirty high
NOWHERE = types.SimpleNamespace(bbox=t.Rect2D(ImVec2(-10, -10), ImVec2(-5, -5)))
CLIP_COLOR = t.Color(0.5, 0.25, 0.0)


def make_clip(archetype, start, end, name="clip"):
    clip = tm.scene.create(archetype, name)
    props.setInteger(clip, "start", start)
    props.setInteger(clip, "end", end)
    props.setColor(clip, "color", CLIP_COLOR)
    return clip


def uiclip(clip, index=0, is_active=False):
    return types.SimpleNamespace(entity=clip, index=index, is_active=is_active)


def draw_clip(module, clip, index=0, pan=ImVec2(0, 0), rect=NOWHERE, is_active=False):
    return lambda: module.draw(imgui.GetWindowDrawList(), uiclip(clip, index, is_active), GRID, pan, ZOOM, rect)


@pytest.mark.parametrize("module, width", [(animation_clip_widget, 10), (simulation_clip_widget, 0)])
def test_a_clip_without_length_is_one_frame_wide_only_as_animation(screen, scene, module, width):
    clip = make_clip(tm.kAnimationClip, 5, 5)
    picture = screen.picture("clip_without_length_%d" % width, draw_clip(module, clip))
    left = GRID.topLeft.x + 5 * ZOOM.x
    filled = [x for x in range(int(left) - 3, int(left) + 15) if picture.at(x, 110) != (0, 0, 0)]
    assert len(filled) == max(0, width - 2)  # inside the black outline


def test_a_clip_box_is_filled_banded_and_outlined(screen, scene):
    clip = make_clip(tm.kAnimationClip, 10, 30)
    picture = screen.picture("clip_box", draw_clip(animation_clip_widget, clip, index=1))
    top = GRID.topLeft.y + ZOOM.y
    assert picture.at(250, int(top) + 10) == rgb(CLIP_COLOR.toHex())
    assert picture.at(250, int(top) + 27) == rgb(col(CLIP_COLOR.toHex()) * 0.8)  # the lowest fifth
    assert picture.at(250, int(top)) == (0, 0, 0)  # black outline, nothing else: no notes
    assert picture.at(195, int(top) + 10) == (0, 0, 0) and picture.at(405, int(top) + 10) == (0, 0, 0)


@pytest.mark.parametrize("rows, strip", [(-3, (100, 104)), (12, (396, 400))])
def test_a_clip_out_of_view_is_a_strip_at_the_grid_edge(screen, scene, rows, strip):
    clip = make_clip(tm.kSimulationClip, 10, 30)
    # Index 0 panned by whole rows: three rows above the grid, or below it.
    picture = screen.picture("clip_strip_%d" % rows, draw_clip(simulation_clip_widget, clip,
                                                                pan=ImVec2(0, rows * ZOOM.y)))
    color = rgb(CLIP_COLOR.toHex())
    column = [y for y in range(90, 410) if picture.at(250, y) != (0, 0, 0)]
    assert column == list(range(strip[0] + 1, strip[1] - 1))  # inside a 4 pixel box with its outline
    assert all(picture.at(250, y) == color for y in column)  # no darker band


def test_hover_brightens_a_clip_unless_the_left_button_drags(screen, scene):
    clip = make_clip(tm.kAnimationClip, 10, 30)
    draw = draw_clip(animation_clip_widget, clip)
    inside = (250, 110)
    state = screen.at(inside, draw)
    assert state.is_hovered and not state.is_selected
    assert screen.pixels("clip_hovered").at(250, 110) == rgb(col(CLIP_COLOR.toHex()) * 1.2)
    screen.at((700, 350), draw)
    screen.press(700, 350, draw)
    assert not screen.move(*inside, draw).is_hovered  # dragged from elsewhere over the clip
    assert screen.pixels("clip_dragged_over").at(250, 110) == rgb(CLIP_COLOR.toHex())
    assert screen.release(draw).is_hovered


def test_the_rubber_band_selects_and_a_press_activates(screen, scene):
    clip = make_clip(tm.kAnimationClip, 10, 30)
    band = types.SimpleNamespace(bbox=t.Rect2D(ImVec2(380, 120), ImVec2(600, 300)))
    states = screen.drag(draw_clip(animation_clip_widget, clip, rect=band), (700, 350), (600, 300))
    assert [state.is_selected for state in states] == [False] + [True] * 5 + [False]
    pressed = screen.drag(draw_clip(animation_clip_widget, clip), (250, 110), (260, 110), steps=1)
    assert [(s.is_activated, s.is_deactivated) for s in pressed] == [(False, False), (True, False), (False, False),
                                                                     (False, True)]
    assert all(s.index == 0 and s.delta == 0 for s in pressed)


@pytest.mark.parametrize("is_active, selected, outline", [
    (False, False, 0xFF000000), (True, False, 0xFFBBBBBB), (True, True, 0xFF5DFF0E)])
def test_the_outline_shows_selection_and_the_active_clip(screen, scene, is_active, selected, outline):
    clip = make_clip(tm.kAnimationClip, 10, 30)
    tm.scene.setSelection([clip] if selected else [])
    try:
        picture = screen.picture("clip_outline", draw_clip(animation_clip_widget, clip, is_active=is_active))
    finally:
        tm.scene.setSelection([])
    assert picture.at(250, 100) == rgb(outline)


def test_notes_fill_their_subjects_rows_and_a_stranger_raises(screen, scene):
    markers = [tm.scene.create(tm.kMarker, name) for name in ("hip", "spine", "head")]
    for marker in markers:
        tm.scene.assign(marker, scene)
    clip = make_clip(tm.kAnimationClip, 10, 40)
    note = tm.scene.create(tm.kNote, "step")
    tm.scene.assign(note, clip)
    props.setEntity(note, "child", markers[1])
    props.setInteger(note, "start", 5)
    props.setInteger(note, "end", 15)
    props.setColor(note, "color", t.Color(1.0, 1.0, 1.0))
    picture = screen.picture("clip_notes", draw_clip(animation_clip_widget, clip))
    # The box is 30 high: three rows of 10; the note spans frames 15 to 25 of the grid.
    assert picture.at(300, 115) == (255, 255, 255)
    assert picture.at(300, 105) != (255, 255, 255) and picture.at(300, 125) != (255, 255, 255)
    assert picture.at(240, 115) != (255, 255, 255) and picture.at(360, 115) != (255, 255, 255)
    props.setEntity(note, "child", tm.scene.create(tm.kMarker, "elsewhere"))
    with pytest.raises(ValueError):
        screen.frame(draw_clip(animation_clip_widget, clip))


@pytest.mark.parametrize("corners, expected", [
    (((0, 0), (100, 100)), True), (((1100, 400), (1200, 500)), True),  # touching corners count
    (((1101, 100), (1200, 200)), False), (((200, 401), (300, 500)), False), (((300, 200), (400, 300)), True)])
def test_intersects_is_a_closed_overlap(corners, expected):
    (x0, y0), (x1, y1) = corners
    for module in (animation_clip_widget, simulation_clip_widget):
        assert module.intersects(GRID, ImVec2(x0, y0), ImVec2(x1, y1)) is expected
