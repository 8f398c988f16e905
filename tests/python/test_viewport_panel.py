"""The viewport panel in the application layout at 1280 x 720 over the sample scene: its
quadrants render the scene, a click in a quadrant reaches the gizmo and the scene, Alt with a
mouse button starts a camera operator, the gizmo toolbar follows the mode, the notifications
keep each channel's newest and the quadrant toolbar writes its viewport."""

import contextlib

import pytest
import tumbrac as tm
from app_layout import app, click, device_click, frame, rgb, shot, spied  # noqa: F401 (fixture)
from tumbrac import types as t
from window_events import window_event

from tumbra import gizmo, layout, operator
from tumbra.panels.viewport import gizmo_toolbar, notifications, quadrant
from tumbra.types import ViewportArrangement, kHotkey, kStatus


def quadrants(app):
    return app["viewport"].quadrants


def rect(node):
    top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
    return (round(top_left.x), round(top_left.y), round(bottom_right.x), round(bottom_right.y))


def inside(node, dx=0.5, dy=0.5):
    left, top, right, bottom = rect(node)
    return (left + (right - left) * dx, top + (bottom - top) * dy)


@contextlib.contextmanager
def arranged(app, arrangement):
    app["viewport"].set_arrangement(arrangement)
    frame()
    frame()
    try:
        yield quadrants(app)
    finally:
        app["viewport"].set_arrangement(ViewportArrangement.kSingle)
        frame()
        frame()


def test_the_viewport_draws_the_scene_in_its_quadrant_beside_the_gizmo_toolbar(app):
    panel = app["viewport"]
    assert layout.find("/mainBody/bodyMiddle/viewport") is panel
    assert layout.find("viewportToolbar") is panel.toolbar
    [single] = quadrants(app)
    view = tm.scene.getDefault(t.Default.kViewport1)
    left, top, right, bottom = rect(single)
    assert (view["x"], view["y"], view["width"], view["height"]) == (left, top, right - left, bottom - top)
    assert rect(panel.toolbar)[2] - rect(panel.toolbar)[0] == 32
    frame()
    picture = shot("viewport")
    assert picture.at(rect(panel.toolbar)[0] + 16, bottom - 5) == rgb(0xFF333333)
    assert picture.at(left, (top + bottom) // 2) == rgb(quadrant.OUTLINE_ACTIVE)
    lit = [picture.at(x, y) for x in range(left + 1, right - 1, 8) for y in range(top + 1, bottom - 1, 8)]
    assert len(set(lit)) > 20, "the rendered scene, not a flat fill"


def on_screen(quadrant_widget, point):
    """Where a world point is drawn in a quadrant."""
    drawn = tm.render.worldToViewport(point)
    left, top, _right, _bottom = rect(quadrant_widget)
    return (left + drawn.x, top + drawn.y)


def test_a_click_on_a_marker_in_the_view_selects_it_through_the_select_gizmo(app):
    panel = app["viewport"]
    [single] = quadrants(app)
    [select] = [button for name, _cls, button in panel.toolbar.buttons if name == "select"]
    click(inside(select))
    frame()
    frame()
    assert panel.get_gizmo().name == "select"
    tm.scene.deselectAll()
    hand = tm.scene.findByName("hand")
    position = on_screen(single, tm.scene.outputMatrix(hand, app["scene"]).translation())
    try:
        device_click(position)
        frame()
        assert tm.scene.getSelection() == [hand]
        shot("viewport_click_selected")
        device_click(inside(single, 0.1, 0.9))  # empty space
        frame()
        assert tm.scene.getSelection() == []
    finally:
        tm.scene.deselectAll()
        panel.on_mode_changed()
        frame()


ARRANGEMENT_SHAPES = [
    # arrangement, quadrant count, pairs (a, b, relation) of viewport numbers
    (ViewportArrangement.kSingle, 1, []),
    (ViewportArrangement.kVertical, 2, [(1, 2, "above")]),
    (ViewportArrangement.kHorizontal, 2, [(1, 2, "left of")]),
    (ViewportArrangement.kTripleLeft, 3, [(1, 2, "above"), (1, 3, "left of"), (2, 3, "left of")]),
    (ViewportArrangement.kTripleRight, 3, [(1, 2, "left of"), (2, 3, "above"), (1, 3, "left of")]),
    (ViewportArrangement.kTripleTop, 3, [(1, 2, "left of"), (1, 3, "above"), (2, 3, "above")]),
    (ViewportArrangement.kTripleBottom, 3, [(1, 2, "above"), (2, 3, "left of"), (1, 3, "above")]),
    (ViewportArrangement.kQuadruple, 4, [(1, 2, "above"), (3, 4, "above"), (1, 3, "left of"), (2, 4, "left of")]),
    (99, 1, []),
]


@pytest.mark.parametrize("arrangement, count, pairs", ARRANGEMENT_SHAPES)
def test_each_arrangement_places_its_quadrants(app, arrangement, count, pairs):
    with arranged(app, arrangement) as made:
        assert len(made) == count
        assert [q.entity() for q in made] == [tm.scene.getDefault(v) for v in
                                               (t.Default.kViewport1, t.Default.kViewport2,
                                                t.Default.kViewport3, t.Default.kViewport4)][:count]
        for a, b, relation in pairs:
            first, second = rect(made[a - 1]), rect(made[b - 1])
            if relation == "above":
                assert first[3] <= second[1], (a, b, first, second)
            else:
                assert first[2] <= second[0], (a, b, first, second)
        if arrangement == ViewportArrangement.kQuadruple:
            shot("viewport_quadruple")


def test_frame_selection_centres_the_lead_in_each_view_orthographic_ones_included(app):
    hand = tm.scene.findByName("hand")
    scene = app["scene"]
    with arranged(app, ViewportArrangement.kQuadruple) as made:
        cameras = [q.entity()["camera"] for q in made]
        aims = [camera["position"] for camera in cameras]
        try:
            tm.scene.setSelection([hand])
            for each in made:
                scene["activeViewport"] = each.entity()
                operator.execute("frameSelection")
            frame()
            frame()
            picture = shot("viewport_quadruple_framed")
            for each, camera in zip(made, cameras):
                assert camera["position"] == tm.scene.finalMatrix(hand).translation(), str(camera)
                x, y = (round(v) for v in inside(each))
                # The hand, a sphere 3 across, fills the middle; above it is the background.
                assert sum(picture.at(x, y)) > 3 * 120 > 2 * sum(picture.at(x, y - 60)), str(camera)
        finally:
            tm.scene.deselectAll()
            for camera, aim in zip(cameras, aims):
                camera["position"] = aim
            scene["activeViewport"] = made[0].entity()


class Recording(gizmo.Gizmo):
    """A gizmo that writes down the window events it is given."""

    seen = []

    def modal(self, event):
        Recording.seen.append((event.type, event.value))
        return event.type == "LEFTMOUSE"


@contextlib.contextmanager
def gizmos(*names):
    """Recording gizmos under the given names, for those not registered."""
    made = []
    for name in names:
        if gizmo.find(name) is None:
            made.append(type("Recording_%s" % name, (Recording,), {"name": name, "label": name.title()}))
            gizmo.register(made[-1])
    try:
        yield
    finally:
        for cls in made:
            gizmo.unregister(cls)


@contextlib.contextmanager
def recording(panel):
    """The panel's gizmo, for the block, one that writes down its events."""
    cls = type("RecordingGizmo", (Recording,), {"name": "recording", "label": "Recording"})
    gizmo.register(cls)
    try:
        panel.set_gizmo("recording")
        frame()
        Recording.seen.clear()
        yield Recording.seen
    finally:
        panel.on_mode_changed()
        frame()
        gizmo.unregister(cls)


def test_alt_with_a_mouse_button_starts_a_camera_operator_and_a_plain_press_goes_to_the_gizmo(app):
    panel = app["viewport"]
    cases = [
        (dict(alt=True, shift=True), "LEFTMOUSE", "cameraTrack"),
        (dict(alt=True, ctrl=True), "LEFTMOUSE", "cameraDolly"),
        (dict(alt=True), "LEFTMOUSE", "cameraTumble"),
        (dict(alt=True), "MIDDLEMOUSE", "cameraTrack"),
        (dict(alt=True), "RIGHTMOUSE", "cameraDolly"),
    ]
    with spied("cameraTrack", "cameraDolly", "cameraTumble") as calls, recording(panel) as seen:
        for modifiers, button, expected in cases:
            frame(**modifiers)
            calls.clear()
            assert panel.on_window_event(window_event(button, device="MOUSE", **modifiers)) is True
            assert [name for name, _ in calls] == [expected], (modifiers, button)
        frame(alt=True)
        assert panel.on_window_event(window_event("A", alt=True)) is False
        assert seen == []
        frame()
        calls.clear()
        assert panel.on_window_event(window_event("LEFTMOUSE", device="MOUSE")) is True
        assert calls == [] and seen == [("LEFTMOUSE", "PRESS")]


def test_the_scrub_keys_are_never_captured_and_their_release_brings_back_the_mode_gizmo(app):
    panel = app["viewport"]
    with recording(panel) as seen:
        held = panel.get_gizmo()
        assert panel.on_window_event(window_event("K")) is False
        frame()
        frame()
        assert panel.get_gizmo() is held, "there is no scrubbing gizmo to take its place"
        assert panel.on_window_event(window_event("K", value="RELEASE")) is False
        frame()
        frame()
        assert panel.get_gizmo().name == gizmo_toolbar.selected(tm.getMode())
        for key in ("L", ";"):
            assert panel.on_window_event(window_event(key)) is False
            assert panel.on_window_event(window_event(key, value="RELEASE")) is False
        assert seen == [("K", "PRESS"), ("K", "RELEASE")]


def test_clicking_the_second_quadrant_makes_its_viewport_active_and_moves_the_gizmo_there(app):
    panel = app["viewport"]
    scene = app["scene"]
    panel.set_gizmo("select")
    frame()
    with arranged(app, ViewportArrangement.kVertical) as (first, second):
        assert quadrant.active() is first, "a new arrangement starts at its first quadrant"
        assert panel.get_gizmo().getParent() == first, "and the gizmo follows it"
        click(inside(second, 0.5, 0.6))
        assert scene["activeViewport"] == second.entity()
        assert quadrant.active() is second
        frame()
        frame()
        assert panel.get_gizmo().getParent() == second
        shot("viewport_vertical_second_active")


def test_the_gizmo_toolbar_offers_the_gizmos_of_the_mode_and_remembers_the_selected_one(app):
    panel = app["viewport"]
    with gizmos("select", "trs", "playInstrument", "light", "angularLimit", "sceneScale"):
        before = tm.getMode()
        try:
            for mode, offered, chosen in [(tm.kShapeMode, ["select", "trs"], "trs"),
                                          (tm.kPerformanceMode, ["select", "playInstrument"], "select"),
                                          (tm.kSceneScaleMode, ["sceneScale"], "sceneScale")]:
                tm.setMode(mode)
                panel.on_mode_changed()
                frame()
                frame()
                assert [name for name, _cls, _button in panel.toolbar.buttons] == offered
                assert panel.get_gizmo().name == chosen
            tm.setMode(tm.kShapeMode)
            panel.on_mode_changed()
            frame()
            frame()
            select_button = panel.toolbar.buttons[0][2]
            click(inside(select_button))
            frame()
            frame()
            assert panel.get_gizmo().name == "select"
            assert gizmo_toolbar.selected(tm.kShapeMode) == "select"
        finally:
            tm.setMode(before)
            gizmo_toolbar.g_selected[int(tm.kShapeMode)] = 1
            panel.on_mode_changed()
            frame()


def test_a_mode_gizmo_that_is_not_registered_is_reported_and_shows_no_button(app):
    panel = app["viewport"]
    messages = []
    original = panel.toolbar.report
    panel.toolbar.report = lambda msg, level=None: messages.append(msg)
    try:
        light = gizmo.find("light")
        if light is not None:
            gizmo.unregister(light)
        with gizmos("select"):
            before = tm.getMode()
            tm.setMode(tm.kPlaybackMode)
            panel.on_mode_changed()
            frame()
            frame()
            assert "Could not find gizmo 'light'" in messages
            assert [name for name, _cls, _button in panel.toolbar.buttons] == ["select"]
            tm.setMode(before)
            panel.on_mode_changed()
            frame()
        if light is not None:
            gizmo.register(light)
    finally:
        panel.toolbar.report = original


def test_five_status_messages_keep_the_four_newest_and_hidden_ones_show_dimmed_over_their_toggle():
    records = []
    enabled = dict(notifications.g_enabled)
    try:
        notifications.g_enabled[kStatus] = True
        notifications.g_enabled[kHotkey] = True
        notifications.add(records, "hotkey", channel=kHotkey, now=0.0)
        for number in range(5):
            notifications.add(records, "status %d" % number, now=0.0)
        assert [r.text for r in records] == ["hotkey"] + ["status %d" % n for n in range(1, 5)]
        notifications.g_enabled[kStatus] = False
        hidden = []
        for number in range(2):
            notifications.add(hidden, "quiet %d" % number, now=0.0)
        assert notifications.rows(hidden, None) == []
        assert [(r.text, dimmed) for r, dimmed in notifications.rows(hidden, kStatus)] == [
            ("quiet 1", True), ("quiet 0", True)]
        notifications.expire(records, now=10.0)
        assert not any(r.visible for r in records) and len(records) == 5
    finally:
        notifications.g_enabled.update(enabled)


def test_a_message_is_drawn_in_its_channel_colour_at_the_bottom_right(app):
    panel = app["viewport"]
    enabled = dict(notifications.g_enabled)
    notifications.g_enabled[kStatus] = True
    try:
        panel.add_message("Something happened", hotkey="CTRL+S")
        frame()
        picture = shot("viewport_message")
        area = panel.notifications.area
        left, _top, _right, bottom = rect(area)
        row_top = bottom - 25
        assert picture.at(left + 1, row_top + 12) == rgb(notifications.CHANNELS[kStatus].color)
    finally:
        panel.notifications.records.clear()
        notifications.g_enabled.update(enabled)


def test_messages_of_a_hidden_channel_show_dimmed_only_while_the_mouse_is_over_its_toggle(app):
    panel = app["viewport"]
    enabled = dict(notifications.g_enabled)
    notifications.g_enabled[kStatus] = False
    try:
        panel.add_message("Quietly done")
        left, _top, _right, bottom = rect(panel.notifications.area)
        banner = (left + 1, bottom - 12)
        frame()
        away = shot("viewport_hidden_message").at(*banner)
        toggle = inside(panel.notifications.toggles[kStatus])
        frame(toggle)
        frame(toggle)
        over = shot("viewport_hidden_message_dimmed").at(*banner)
        full = rgb(notifications.CHANNELS[kStatus].color)
        assert away != over and over != full
        assert over[1] > away[1] + 30, "the channel's green, dimmed"
    finally:
        panel.notifications.records.clear()
        notifications.g_enabled.update(enabled)


def test_a_channel_toggle_flips_the_channel_through_its_option_operator(app):
    panel = app["viewport"]
    enabled = dict(notifications.g_enabled)
    try:
        notifications.g_enabled[kHotkey] = False
        frame()
        with spied("notificationChannelOptions") as calls:
            click(inside(panel.notifications.toggles[kHotkey]))
        assert calls == [("notificationChannelOptions", {"showHotkeyNotificationChannel": True})]
        assert notifications.g_enabled[kHotkey] is True
    finally:
        notifications.g_enabled.update(enabled)


def test_the_shaded_toggle_of_a_wireframe_view_is_checked_and_a_click_shades_it(app):
    view = tm.scene.getDefault(t.Default.kViewport1)
    view["drawShaded"] = False
    app["viewport"].set_arrangement(ViewportArrangement.kSingle)
    frame()
    frame()
    [single] = quadrants(app)
    shaded = next(button for item, button in single.toolbar.items if item and item.prop == "drawShaded")
    click(inside(shaded))
    frame()
    assert view["drawShaded"] is True
    # Undo puts it back behind the panel's back; the next click negates what is there now.
    view["drawShaded"] = False
    tm.registry.ctx("UiInvalidation").bump(tm.UiChange.Undo)
    frame()
    click(inside(shaded))
    frame()
    assert view["drawShaded"] is True


def test_the_gate_mask_toggle_darkens_the_view_outside_the_output_frame(app):
    [single] = quadrants(app)
    camera = single.entity()["camera"]
    gate = next(button for item, button in single.toolbar.items if item and item.prop == "drawGateMask")
    left, top, right, bottom = rect(single)
    edge, middle = (left + 5, (top + bottom) // 2), ((left + right) // 2, (top + bottom) // 2 + 100)
    try:
        frame()
        picture = shot("viewport_no_gate_mask")
        before = {point: picture.at(*point) for point in (edge, middle)}
        click(inside(gate))
        frame()
        assert camera["drawGateMask"] is True
        picture = shot("viewport_gate_mask")
        assert sum(picture.at(*edge)) < sum(before[edge]) - 15, "darkened outside the frame"
        assert picture.at(*middle) == before[middle], "clear inside it"
    finally:
        camera["drawGateMask"] = False
        frame()


def test_the_options_toggle_opens_the_viewport_options_whose_sliders_write_the_viewport(app):
    [single] = quadrants(app)
    view = single.entity()
    view["lightingModel"] = 1  # physically based: with roughness and metallic
    view["lightSize"] = 2
    app["viewport"].set_arrangement(ViewportArrangement.kSingle)
    frame()
    frame()
    [single] = quadrants(app)
    toolbar = single.toolbar
    click(inside(toolbar.options_toggle))
    frame()
    frame()
    popup = toolbar.options
    assert popup is not None and popup.isVisible()
    assert [slider.label for slider, _widget in popup.sliders] == [
        "Light Size", "Light Quality", "Gate Mask Opacity", "Roughness", "Metallic"]
    shot("viewport_options")
    light_size = popup.sliders[0][1]
    left, top, right, bottom = rect(light_size)
    frame((left + 5, (top + bottom) / 2))
    frame((left + 5, (top + bottom) / 2), left=True)
    for x in range(int(left + 5), int(right), 40):
        frame((x, (top + bottom) / 2), left=True)
    frame((right - 2, (top + bottom) / 2))
    frame()
    assert view["lightSize"] > 2
    click(inside(toolbar.options_toggle))
    frame()
    assert not popup.isVisible()


@pytest.mark.parametrize("position, value", [(1, 2), (2, 1), (0, 0)])
def test_choosing_a_lighting_model_writes_its_model_value(app, position, value):
    [single] = quadrants(app)
    buttons = [single.toolbar.lighting.getChild(i) for i in range(single.toolbar.lighting.getChildCount())]
    click(inside(buttons[position]))
    frame()
    assert single.entity()["lightingModel"] == value


def test_a_selected_viewport_is_outlined_thick_and_light(app):
    [single] = quadrants(app)
    left, top, right, bottom = rect(single)
    try:
        tm.scene.select(single.entity())
        frame()
        picture = shot("viewport_selected")
        assert tm.scene.getSelectionState(single.entity()) in quadrant.SELECTED
        assert picture.at(left, (top + bottom) // 2) == rgb(quadrant.OUTLINE_SELECTED)
    finally:
        tm.scene.deselectAll()
