"""A gizmo registered from Python, set on a panel of the layout and driven as the application
drives it: mouse input through `tumbrac.hid` reaches it through the window-event wiring before the
hotkeys, its immediate-mode box lies in the exported viewport picture where `worldToViewport`
says, its overlay dot on the framebuffer, and one drag is one undo step."""

import base64

import imgui
import png_image
import pytest
import tumbra_testing as probe
import tumbrac as tm
from gizmo_stage import (HEIGHT, WIDTH, add_marker, button, keep, move, pixels, stage,  # noqa: F401
                         undo_steps)
from imgui import ImVec2
from tumbra import _, events, gizmo, hotkeys, operator, undo
from tumbra import layout as tree
from tumbra.gizmos import drawing
from tumbrac import hid
from tumbrac.render import immediate
from tumbrac import types as t

RED = 0xFF0000FF
GREEN = 0xFF00FF00
CENTRE, EXTENTS = t.Vector(3, 1.5, 0), t.Vector(2, 2, 2)
ROOT_WINDOW = (imgui.ImGuiWindowFlags_NoDecoration | imgui.ImGuiWindowFlags_NoBackground
               | imgui.ImGuiWindowFlags_NoNav | imgui.ImGuiWindowFlags_NoSavedSettings)


class SetMass(operator.Operator):
    """Sets the mass of a marker."""

    name = "gizmoSetMass"
    is_undoable = True
    options = [operator.GenericOption("marker"), operator.ScalarOption("mass", 1.0, max=100.0)]

    def execute(self, context):
        parsed = self.parse_options()
        self.marker, self.after = parsed["marker"], parsed["mass"]
        self.before = self.marker["mass"]
        self.marker["mass"] = self.after
        return self.Finished

    def undo(self):
        self.marker["mass"] = self.before

    def redo(self):
        self.marker["mass"] = self.after


class Clicked(operator.Operator):
    """Runs from the right-button hotkey."""

    name = "gizmoRightClick"
    runs = 0

    def execute(self, context):
        type(self).runs += 1
        return self.Finished


class Weigher(gizmo.Gizmo):
    """Weighs the marker by dragging

    A left drag sets its mass live; the release commits one step."""

    name = "weigher"
    label = "Weigher"
    marker = None

    def __init__(self, parent):
        super().__init__(parent)
        self.events = []
        self.at_press = None

    def draw_with_context(self, context):
        super().draw_with_context(context)
        immediate.setColor(RED)
        immediate.BoxFilled(t.Matrix.fromTranslation(CENTRE), EXTENTS)
        self.getDrawList().AddCircleFilled(drawing.project(self, CENTRE), 6, GREEN)

    def on_mouse_press(self, event):
        self.events.append((event.type, event.value))
        if event.type == "LEFTMOUSE":
            self.at_press = (event.mousePosition.x, self.marker["mass"])
        return event.type in ("LEFTMOUSE", "RIGHTMOUSE")

    def on_mouse_move(self, event):
        if self.at_press is None:
            return False
        operator.execute("gizmoSetMass", marker=self.marker, mass=self.mass(event), undoable=False)
        return True

    def on_mouse_release(self, event):
        if self.at_press is not None:
            operator.execute("gizmoSetMass", marker=self.marker, mass=self.at_press[1], undoable=False)
            operator.execute("gizmoSetMass", marker=self.marker, mass=self.mass(event))
            self.at_press = None
        return super().on_mouse_release(event)

    def mass(self, event):
        x, mass = self.at_press
        return mass + (event.mousePosition.x - x) * 0.1


class Viewport(tree.Panel):
    CaptureEvents = True
    Focusable = True


@pytest.fixture
def viewport(stage, monkeypatch):
    """A panel filling the display with the weigher as its gizmo, the window events wired as at
    start-up, the test's operators registered and the right button bound."""
    saved = list(tm.handlers.windowEvent)
    events.install()
    tree.clear()
    tree.recalculate(ImVec2(WIDTH, HEIGHT))
    monkeypatch.setitem(_["window"], "currently_hovered", "")
    monkeypatch.setitem(operator.g_state, "modalOperator", None)
    panel = Viewport("view", tree.get_root())
    panel.setWidthPercent(100)
    panel.setHeightPercent(100)
    Weigher.marker = add_marker(stage, "weighed", mass=1.0)
    stage.scene["startState"]  # a solver without frames draws nothing
    Clicked.runs = 0
    with operator.registered(SetMass, Clicked), hotkeys.registered("gizmoRightClick", "RIGHTMOUSE"):
        gizmo.register(Weigher)
        try:
            panel.set_gizmo("weigher")
            yield panel
        finally:
            gizmo.unregister(Weigher)
            tree.clear()
            tm.handlers.windowEvent[:] = saved


def interface_frame(position, view=None):
    """One frame as the application draws it: the 3D frame (the viewport's scenes when `view` is
    given) around the interface's update and draw passes; the viewport picture exported from
    inside it when `view` is given."""
    imgui.GetIO().MousePos = ImVec2(*position)
    probe.clear(0, 0, 0)
    probe.renderBegin()
    try:
        if view is not None:
            assert tm.render.scene(view) == tm.kSuccess
        tree.update()
        imgui.SetNextWindowPos(ImVec2(0, 0))
        imgui.SetNextWindowSize(ImVec2(WIDTH, HEIGHT))
        imgui.Begin("Tm.Root", flags=ROOT_WINDOW)
        try:
            tree.draw()
        finally:
            imgui.End()
        exported = tm.render.viewportToBase64(0) if view is not None else ""
    finally:
        probe.renderEnd()
    return base64.b64decode(exported) if exported else None


def red(pixel):
    r, g, b = pixel
    return r > 180 and g < 80 and b < 80


def test_the_gizmo_draws_its_box_into_the_viewport_picture_and_its_dot_over_it(stage, viewport):
    interface_frame((5, 5))  # the gizmo is made in this frame's update pass
    made = viewport.get_gizmo()
    assert isinstance(made, Weigher)
    picture = interface_frame((5, 5), stage.view)
    keep("gizmo_viewport", picture)
    width, height, rows = png_image.decode(picture)
    assert (width, height) == (WIDTH, HEIGHT)
    centre = tm.render.worldToViewport(CENTRE)
    assert red(png_image.pixel(rows, round(centre.x), round(centre.y)))
    corner = tm.render.worldToViewport(CENTRE + t.Vector(-1.2, 1.2, 1.2))  # just off the box
    assert not red(png_image.pixel(rows, round(corner.x), round(corner.y)))
    screen = pixels("gizmo_overlay")
    assert screen.at(centre.x, centre.y)[1] > 200 and screen.at(centre.x + 10, centre.y) != (0, 255, 0)


def test_input_reaches_the_gizmo_before_the_hotkeys_and_one_drag_is_one_undo_step(stage, viewport):
    interface_frame((5, 5))
    made = viewport.get_gizmo()
    x, y = WIDTH / 2, HEIGHT / 2
    interface_frame((x, y))  # the panel is hovered from now on
    assert tree.currently_hovered() == "/view"

    button(True, x, y, hid.MouseButton.RightButton)
    button(False, x, y, hid.MouseButton.RightButton)
    assert made.events == [("RIGHTMOUSE", "PRESS")] and Clicked.runs == 0  # taken by the gizmo
    made.on_mouse_press = lambda event: False
    button(True, x, y, hid.MouseButton.RightButton)
    assert Clicked.runs == 1  # not taken: the hotkey runs
    del made.on_mouse_press
    button(False, x, y, hid.MouseButton.RightButton)

    marker = Weigher.marker
    button(True, x, y)
    for step in (10, 20, 30):
        move(x + step, y)
        assert marker["mass"] == pytest.approx(1.0 + step * 0.1)  # live
    button(False, x + 30, y)
    assert marker["mass"] == pytest.approx(4.0)
    assert undo_steps(stage.scene) == [["gizmoSetMass"]]
    assert undo.get_queue(stage.scene).undo() == ["gizmoSetMass"]
    assert marker["mass"] == pytest.approx(1.0)


def test_alt_keeps_the_events_from_the_gizmo(stage, viewport):
    interface_frame((5, 5))
    made = viewport.get_gizmo()
    interface_frame((WIDTH / 2, HEIGHT / 2))
    alt = 1 | 4
    imgui.GetIO().KeyAlt = True
    try:
        button(True, WIDTH / 2, HEIGHT / 2, hid.MouseButton.RightButton, modifiers=alt)
        button(False, WIDTH / 2, HEIGHT / 2, hid.MouseButton.RightButton, modifiers=alt)
    finally:
        imgui.GetIO().KeyAlt = False
    assert made.events == []
