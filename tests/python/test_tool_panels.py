"""The tool panels side by side under the layout's root on a headless 1280 x 720 context: the
undo history, the hotkey list and the options, with scripted mouse input."""

import imgui
import interface_frames
import pytest
import tumbra_testing as probe
import tumbrac as tm
from current_scene import scene  # noqa: F401 (a fixture)
from headless_2d import frame, pixels, started
from interface_frames import act, centre, frames, mouse
from tumbra import layout, operator, undo
from tumbra.panels.tools import buffers, devices, graphs, history, hotkeys, imgui_metrics, options, terminal, ui_hierarchy
from tumbrac import hid

WIDTH, HEIGHT = 1280, 720
HOST = tm.host.getInterface()


@pytest.fixture(scope="module")
def panels():
    with started(WIDTH, HEIGHT) as io:
        if io is None:
            pytest.skip("No EGL device")
        root = layout.get_root()
        root.setWidth(WIDTH)
        root.setHeight(HEIGHT)
        root.setFlexDirection(layout.FlexDirection.Row)
        with frame():
            made = {name: cls(name, root) for name, cls in
                    (("history", history.History), ("hotkeys", hotkeys.Hotkeys), ("options", options.Options))}
        frames(2)
        yield made


class Step(operator.Operator):
    name = "toolStep"
    label = "Step#one"
    is_undoable = True

    def execute(self, context):
        return self.Finished

    def undo(self):
        pass

    def redo(self):
        pass


def test_the_history_shows_one_row_per_batch_and_the_cursor(panels, scene):
    queue = undo.get_queue(scene)
    with operator.registered(Step):
        for _tick in range(3):
            probe.nextFrame()
            operator.execute("toolStep")
    queue.undo()
    frames(3)
    rows = panels["history"].rows
    assert len(rows.items) == 3
    assert (queue.get_cursor() + 1, len(queue.get_stack())) == (2, 3)
    marks = [item._cursor for item in rows.items]
    picture = pixels("tool_panels", "history", WIDTH, HEIGHT)
    # The cursor bar is yellow on the second row only.
    colours = [picture.at(int(centre(mark)[0]), int(centre(mark)[1])) for mark in marks]
    assert colours[1] == (0xFF, 0xFF, 0x00)
    assert colours[0] == colours[2] == (0x11, 0x11, 0x11)


def test_the_hotkeys_list_every_scope_and_binding(panels):
    sections = {header._label: [(row.label, row.key._label) for row in rows]
                for header, rows in panels["hotkeys"].sections}
    assert list(sections)[:3] == ["Global", "Arrangement View", "Clip View"]
    assert sections["Arrangement View"] == []
    assert ("Undo", "Z") in sections["Global"] and ("Undo", "CTRL+Z") in sections["Global"]
    assert "Viewport" in sections


def test_dragging_an_integer_option_sets_it_every_frame(panels, monkeypatch):
    written = []
    monkeypatch.setattr(options, "write", lambda key, value, kind: written.append((key, value, kind)))
    row = next(row for _header, rows in panels["options"].rows.sections for row in rows if row.key == "maxFrames")
    assert (row.label, row.kind) == ("Maximum Frames", "Integer")
    x, y = centre(row.widget)
    act(mouse("move", x, y))
    act(mouse("press", x, y))
    for step in (20, 40, 60):
        act(mouse("move", x + step, y))
    act(mouse("release", x + 60, y))
    values = [value for key, value, kind in written if key == "maxFrames" and kind == "Integer"]
    assert len(values) >= 3 and len(set(values)) >= 3


def test_a_boolean_option_click_sets_its_negation(panels, monkeypatch):
    written = []
    monkeypatch.setattr(options, "write", lambda key, value, kind: written.append((key, value, kind)))
    row = next(row for _header, rows in panels["options"].rows.sections for row in rows if row.kind == "Boolean")
    before = HOST.getBooleanOption(row.key, row.default)
    interface_frames.click(*centre(row.widget))
    assert written == [(row.key, not before, "Boolean")]
    pixels("tool_panels", "options", WIDTH, HEIGHT)


def test_an_option_of_another_type_cannot_be_read():
    with pytest.raises(ValueError, match="^No type for colour$"):
        options.read("colour", "Color", 0)


@pytest.fixture
def developer_panels(panels):
    """The developers' panels in place of the others."""
    for panel in panels.values():
        panel.hide()
    root = layout.get_root()
    with frame():
        made = {name: cls(name, root) for name, cls in
                (("terminal", terminal.Terminal), ("buffers", buffers.Buffers), ("devices", devices.Devices),
                 ("dependencyGraph", graphs.DependencyGraph), ("sceneGraph", graphs.SceneGraph),
                 ("imguiMetrics", imgui_metrics.ImguiMetrics))}
    frames(3)
    yield made
    for panel in made.values():
        panel.hide()
    for panel in panels.values():
        panel.show()


def key(name, pressed, ctrl=False):
    def send():
        event = hid.KeyboardKeyEvent()
        event.key = getattr(hid.KeyboardKey, name)
        event.modifiers = 8 if ctrl else 1
        (hid.onKeyboardPressed if pressed else hid.onKeyboardReleased)(event)

    return send


def typed(text):
    def send():
        for character in text:
            event = hid.KeyboardCharEvent()
            event.codepoint = ord(character)
            hid.onKeyboardChar(event)

    return send


class Script(operator.Operator):
    name = "executeScript"
    options = [operator.StringOption("text")]
    texts = []

    def execute(self, context):
        Script.texts.append(self.parse_options()["text"])
        return self.Finished


def test_the_developer_panels_draw_and_two_terminal_lines_run_as_one_script(developer_panels):
    field = developer_panels["terminal"].input
    interface_frames.click(*centre(field.field))
    with operator.registered(Script):
        act(typed("a = 1"))
        act(key("Key_Enter", True))
        act(key("Key_Enter", False))
        act(typed("b = 2"))
        assert field.text == "a = 1\nb = 2"
        # Ctrl through the io between frames: the keyboard device changing a modifier inside a
        # frame fails Dear ImGui's end-of-frame check, and between frames its own empty frame
        # takes the focus away from the field.
        io = imgui.GetIO()
        io.KeyCtrl = True
        act(key("Key_Enter", True, ctrl=True))
        act(key("Key_Enter", False, ctrl=True))
        io.KeyCtrl = False
    assert Script.texts == ["a = 1\nb = 2"] and field.text == ""
    print("shown in the console")
    frames(2)
    pixels("tool_panels", "developer", WIDTH, HEIGHT)
    assert developer_panels["buffers"].fields[0].getSize().x > 0


@pytest.fixture
def explorer(panels):
    """The interface explorer beside the options."""
    for name in ("history", "hotkeys"):
        panels[name].hide()
    with frame():
        made = ui_hierarchy.UiHierarchy("uiHierarchy", layout.get_root())
    frames(3)
    yield made
    made.hide()
    for name in ("history", "hotkeys"):
        panels[name].show()
    frames(2)


def row_of(explorer, panel):
    return next(row for row in explorer.outliner.rows if row.node.getId() == panel.getId())


def test_the_explorer_hides_panels_but_not_itself_and_inspects_a_node(explorer, panels):
    mine, other = row_of(explorer, explorer), row_of(explorer, panels["options"])
    assert [row.level for row in explorer.outliner.rows][:2] == [0, 1]
    interface_frames.click(*centre(mine.eye))
    assert layout.g_tooltip["timed"][0] == "You don't want to hide this. :)" and explorer.visible()
    interface_frames.click(*centre(other.eye))
    assert not panels["options"].isVisible()
    interface_frames.click(*centre(row_of(explorer, explorer).label))
    frames(2)
    assert explorer.inspector.is_inspected(explorer)
    size = explorer.getSize()
    assert explorer.inspector.label == "%dx%d" % (size.x, size.y)
    pixels("tool_panels", "explorer", WIDTH, HEIGHT)
    # The root's expander folds every panel's row away.
    interface_frames.click(*centre(explorer.outliner.rows[0].expander))
    frames(2)
    assert len(explorer.outliner.rows) == 1
    interface_frames.click(*centre(explorer.outliner.rows[0].expander))
    frames(2)
    panels["options"].show()
