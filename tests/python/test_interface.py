"""The interface as the library draws it: the panel tree that main.py's draw() builds at its
first frame, docks opened through options, splitter handles dragged and hotkeys pressed through
the input devices, on a headless 1280 x 720 context. The tree is built once per process, so the
tests of this file run in order on one tree."""

import time

import __main__ as main
import imgui
import interface_frames
import pytest
import shared
import tumbrac as tm
from current_scene import scene  # noqa: F401 (a fixture)
from headless_2d import frame, pixels, started
from https_server import serving
from interface_frames import mouse
from tumbra import assets, commands, hotkeys, layout, operator, ui, undo
from tumbra.widgets import dock, splitter
from tumbrac import hid

WIDTH, HEIGHT = 1280, 720
HOST = tm.host.getInterface()
VIEWPORT = "/mainBody/bodyMiddle/viewport"
DOCKS = ("leftDock", "rightDock", "bottomDock")


@pytest.fixture(scope="module")
def surface(tmp_path_factory):
    """The surface, and the asset library's downloads kept to a local server that has none."""
    folder = tmp_path_factory.mktemp("interface")
    with started(WIDTH, HEIGHT) as io, serving(folder, {}):
        if io is None:
            pytest.skip("No EGL device")
        with pytest.MonkeyPatch.context() as patch:
            patch.setattr(assets, "DOMAIN", "https://localhost")
            patch.setenv("XDG_CACHE_HOME", str(folder / "cache"))
            yield io


def frames(count=1, *inputs):
    """Frames of the library's own draw()."""
    interface_frames.frames(count, *inputs, draw=main.draw)


def act(*inputs):
    interface_frames.act(*inputs, draw=main.draw)


def rect(name):
    """The panel's rectangle, (left, top, right, bottom)."""
    node = layout.find(name)
    top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
    return (top_left.x, top_left.y, bottom_right.x, bottom_right.y)


def area(box):
    left, top, right, bottom = box
    return max(0.0, right - left) * max(0.0, bottom - top)


def overlap(first, second):
    return area((max(first[0], second[0]), max(first[1], second[1]),
                 min(first[2], second[2]), min(first[3], second[3])))


def settle(limit=5.0):
    """Frames until the splitters' ratios stop animating (for 0.2 s of the frames' real time)."""
    end = time.monotonic() + limit
    frames()
    while any(slot.active for slots in splitter.g_transitions.values() for slot in slots):
        assert time.monotonic() < end, "the splitters animated too long"
        frames()
    frames()


def set_dock(option, shown):
    HOST.setBooleanOption(option, shown)
    settle()


def test_the_first_frame_builds_the_tree_with_the_docks_closed(surface):
    frames(2)
    root = layout.get_root()
    assert [root.getChild(index).getName() for index in range(root.getChildCount())] == [
        "header", "quickProperties", "mainBody", "footer"]
    assert layout.find(VIEWPORT) is layout.find("viewport")
    assert layout.find("mainBody").get_sizes() == [0.0, 1.0, 0.0]
    assert layout.find("bodyMiddle").get_sizes() == [1.0, 0.0]
    # The body fills the window between the mode bar below the header and the footer.
    assert rect("quickProperties")[1] == rect("header")[3]
    assert rect("mainBody") == (0, rect("quickProperties")[3], WIDTH, rect("footer")[1])
    assert rect("viewport") == rect("mainBody")
    assert all(not layout.find(name).visible() for name in DOCKS)
    pages = {name: [(page.name(), label) for page, label in layout.find(name).pages] for name in DOCKS}
    assert pages == {
        "leftDock": [("outliner", "Outliner")],
        "bottomDock": [("assetLibrary", "Asset Library")],
        "rightDock": [("properties", "Properties"), ("options", "Options"), ("history", "History"),
                      ("hotkeys", "Hotkeys")],
    }
    # A page's parent is the dock's body, a plain node.
    assert layout.find("/assetLibrary") is layout.find("assetLibrary")


def test_docks_opened_through_options_fill_the_window_without_overlap(surface):
    for option in ("showLeftDock", "showRightDock", "showBottomDock"):
        set_dock(option, True)
    assert layout.find("mainBody").get_sizes() == pytest.approx([0.2, 0.6, 0.2])
    assert layout.find("bodyMiddle").get_sizes() == pytest.approx([0.6, 0.4])
    boxes = {name: rect(name) for name in ("leftDock", "viewport", "bottomDock", "rightDock")}
    _left, top, _right, bottom = rect("mainBody")
    split = top + 0.6 * (bottom - top)
    assert boxes["leftDock"] == pytest.approx((0, top, 256, bottom), abs=1)
    assert boxes["rightDock"] == pytest.approx((1024, top, WIDTH, bottom), abs=1)
    assert boxes["viewport"] == pytest.approx((256, top, 1024, split), abs=1)
    assert boxes["bottomDock"] == pytest.approx((256, split, 1024, bottom), abs=1)
    names = list(boxes)
    assert all(overlap(boxes[a], boxes[b]) == 0 for i, a in enumerate(names) for b in names[i + 1:])
    assert sum(area(box) for box in boxes.values()) == pytest.approx(WIDTH * (bottom - top))
    picture = pixels("ui_layout", "docks_open", WIDTH, HEIGHT)
    # Dock headers are drawn.
    assert picture.at(128, int(top) + 10) == (0x44, 0x44, 0x44)  # the active tab
    assert picture.at(128, 300) == (0x11, 0x11, 0x11)  # the dock's background


def test_a_dragged_handle_resizes_its_two_panes_and_keeps_their_sum(surface):
    body = layout.find("mainBody")
    before = body.get_sizes()
    x = rect("bodyMiddle")[0] + 2
    act(mouse("move", x, 300))
    act(mouse("press", x, 300))
    for target in (300, 500):
        act(mouse("move", target, 300))
    sizes = body.get_sizes()
    assert sizes[0] == pytest.approx(500 / WIDTH, abs=1e-3)
    assert sizes[0] + sizes[1] == pytest.approx(before[0] + before[1])
    assert sizes[2] == before[2]
    # Never narrower than 200 pixels.
    act(mouse("move", 20, 300))
    assert body.get_sizes()[0] == pytest.approx(200 / WIDTH)
    act(mouse("release", 20, 300))
    assert rect("leftDock")[2] == pytest.approx(200, abs=1)
    assert sum(body.get_sizes()) == pytest.approx(1.0)
    # Released: moving on changes nothing.
    act(mouse("move", 600, 300))
    assert body.get_sizes()[0] == pytest.approx(200 / WIDTH)


def test_a_panel_closed_and_reopened_returns_to_its_dock(surface):
    properties = layout.find("properties")
    parent, placed = properties.getParent(), rect("properties")
    set_dock("showRightDock", False)
    assert not layout.find("rightDock").visible() and rect("properties")[2] - rect("properties")[0] == 0
    assert rect("viewport")[2] == WIDTH
    set_dock("showRightDock", True)
    assert properties.visible() and properties.getParent() is parent
    assert rect("properties") == placed


def test_a_clicked_tab_shows_its_page(surface):
    right = layout.find("rightDock")
    tab = right.tabs[right.find_tab("history")]
    centre = tab.getTopLeft().x + tab.getSize().x / 2, tab.getTopLeft().y + tab.getSize().y / 2
    act(mouse("move", *centre))
    act(mouse("press", *centre))
    act(mouse("release", *centre))
    assert right.get_index() == 2
    assert layout.find("history").visible() and not layout.find("properties").visible()
    pixels("ui_layout", "history_tab", WIDTH, HEIGHT)
    right.set_index(0)
    frames(2)
    assert layout.find("properties").visible()


class AddBox(operator.Operator):
    """Adds a box."""

    name = "interfaceAddBox"
    label = "Add Box"
    is_undoable = True

    def execute(self, context):
        self.added = commands.make_box("added")
        return self.Finished

    def undo(self):
        HOST.remove(self.added)

    def redo(self):
        tm.scene.unremove(self.added)


def markers():
    return sorted(str(marker) for marker in tm.scene.ls(tm.kMarker) if not tm.scene.removed(marker))


def test_an_operator_run_by_its_hotkey_is_undone_and_redone(surface, scene):
    centre = [(a + b) / 2 for a, b in zip(rect("viewport")[:2], rect("viewport")[2:])]
    act(mouse("move", *centre))
    assert layout.currently_hovered() == VIEWPORT
    before = markers()
    with operator.registered(AddBox), hotkeys.registered("interfaceAddBox", "SHIFT+B"):
        key = hid.KeyboardKeyEvent()
        key.key = hid.KeyboardKey.Key_B
        key.modifiers = 2
        hid.onKeyboardPressed(key)
        hid.onKeyboardReleased(key)
        frames()
    after = markers()
    assert len(after) == len(before) + 1
    queue = undo.get_queue(scene)
    queue.undo()
    assert markers() == before
    queue.redo()
    assert markers() == after


def test_a_failing_panel_is_printed_and_the_next_frame_draws_again(surface, monkeypatch):
    calls = []

    def broken():
        calls.append("draw")
        raise ValueError("panel broke")

    monkeypatch.setattr(layout.find("viewport"), "draw", broken)
    tm.ui.clearBuffer()
    for _frame in range(2):
        with frame():
            main.draw()
    assert calls == ["draw", "draw"]
    assert tm.ui.getBuffer().count("ValueError: panel broke") == 2


def test_tabs_and_sizes_checks():
    assert dock.Dock.Vertical == 0 and dock.Dock.Horizontal == 1
    with pytest.raises(AssertionError, match=r"^\[0.5, 0.2\] did not add up to 1.0$"):
        splitter.assert_sizes([0.5, 0.2], 2)
    with pytest.raises(AssertionError, match=r"^Number of sizes \(2\) != number of nodes \(3\)$"):
        splitter.assert_sizes([0.5, 0.5], 3)
    assert splitter.g_initial_sizes == {"mainBody": [0.0, 1.0, 0.0], "bodyMiddle": [1.0, 0.0]}
    assert ui.g_modals == {}


def test_a_splitter_whose_children_change_gets_equal_ratios():
    holder = layout.Node()
    split = splitter.HorizontalSplitter("equalSplit", holder)
    children = [layout.Node(split) for _index in range(3)]
    split.update()
    assert split.get_sizes() == pytest.approx([1 / 3] * 3)
    children.append(layout.Node(split))
    split.update()
    assert split.get_sizes() == [0.25] * 4
    split.set_sizes([0.5, 0.5, 0.0, 0.0])
    split.update()
    assert [child.getFlexGrow() for child in children[:2]] == [0.5, 0.5]
    assert [child.getDisplay() for child in children] == [layout.Display.Flex] * 2 + [layout.Display.Off] * 2
    with pytest.raises(AssertionError, match="did not add up"):
        split.set_target_sizes([0.5, 0.6, 0.0, 0.0])


def test_a_drag_ends_when_a_pane_collapses(surface):
    body = layout.find("mainBody")
    x = rect("bodyMiddle")[0] + 2
    act(mouse("move", x, 300))
    act(mouse("press", x, 300))
    assert body._dragged == 0
    body.set_sizes([0.0, 0.8, 0.2])
    frames(2)
    assert body._dragged == -1
    act(mouse("release", x, 300))
    set_dock("showLeftDock", True)


def test_a_new_tab_shows_its_page_until_the_next_update(surface):
    holder = layout.Node()
    with frame():
        tabs = dock.HorizontalDock("tabbedDock", holder)
        first = tabs.add_tab("firstPage", "First", layout.Panel)
        second = tabs.add_tab("secondPage", "Second", layout.Panel)
    assert (first.getDisplay(), second.getDisplay()) == (layout.Display.Off, layout.Display.Flex)
    assert tabs.get_index() == 0
    tabs.update()
    assert (first.getDisplay(), second.getDisplay()) == (layout.Display.Flex, layout.Display.Off)
    tabs.set_index(5)
    assert tabs.get_index() == 1 and tabs.find_tab("secondPage") == 1 and tabs.find_tab("none") == -1


def test_a_reload_of_an_interface_module_rebuilds_the_tree_keeping_the_tabs(surface, monkeypatch):
    right, bottom = layout.find("rightDock"), layout.find("bottomDock")
    right.set_index(right.find_tab("hotkeys"))
    frames()

    def reloaded():
        layout.request_global_update()
        return True

    monkeypatch.setenv("TUMBRA_PYTHON_HOTRELOAD", "1")
    monkeypatch.setenv("TUMBRA_PYTHON_DEVELOPER", "1")
    monkeypatch.setattr(ui.shared, "perform_reload", reloaded)
    monkeypatch.setitem(ui.g_last_reload, "time", 0.0)
    frames(2)
    rebuilt = layout.find("rightDock")
    assert rebuilt is not right and layout.find("bottomDock") is not bottom
    assert [page.name() for page, _label in rebuilt.pages] == [
        "properties", "devices", "buffers", "uiHierarchy", "imguiMetrics", "options", "history", "hotkeys"]
    assert [label for _page, label in layout.find("bottomDock").pages] == [
        "Asset Library", "Arrangement View", "Clip View", "Terminal", "Rack", "Dependency Graph", "Scene Graph"]
    # The index of "hotkeys" among the tabs built before.
    assert rebuilt.get_index() == 3
    assert layout.find("mainBody").get_sizes() == pytest.approx([0.2, 0.6, 0.2])
    # At most once per second.
    frames(2)
    assert layout.find("rightDock") is rebuilt


def test_the_background_reload_runs_every_second_and_survives_errors(monkeypatch):
    calls = []

    def failing():
        calls.append(time.monotonic())
        raise ValueError("reload broke")

    monkeypatch.setattr(shared, "perform_reload", failing)
    thread = shared.start_background_reload()
    assert thread.daemon
    end = time.monotonic() + 10
    while len(calls) < 2:
        assert time.monotonic() < end
        time.sleep(0.01)
    assert calls[1] - calls[0] >= 0.9
    assert "ValueError: reload broke" in tm.ui.getBuffer()


# (the splitter's width, mouse x, the first pane's share)
DRAGS = [(1000, 10, 0.2), (1000, 500, 0.5), (1000, 990, 0.8), (300, 10, 0.5), (300, 200, 0.5), (300, 290, 0.5)]


@pytest.mark.parametrize("width, x, share", DRAGS)
def test_a_drag_leaves_200_pixels_or_half_of_two_narrow_panes(surface, width, x, share):
    holder = layout.Node()
    holder.setWidth(width)
    holder.setHeight(100)
    split = splitter.HorizontalSplitter("dragSplit%d" % width, holder)
    split.setFlexGrow(1)
    for _index in range(2):
        layout.Node(split)
    split.update()
    holder.calculateLayout()
    split.begin_resize(0)
    imgui.GetIO().MousePos = imgui.ImVec2(x, 50)
    split.update_resize()
    assert split.get_sizes() == pytest.approx([share, 1 - share])
