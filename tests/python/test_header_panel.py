"""The header in the application layout at 1280 x 720: the menus built from "menu.json" with
their shortcuts, one tab per scene that makes its scene current when clicked, the caption
area written for the host, and window buttons only when the option asks for them."""

import contextlib

import pytest
import tumbrac as tm
from app_layout import app, click, frame, rgb, shot, spied  # noqa: F401 (fixture)

from tumbra import hotkeys, layout
from tumbra.panels import header


def rect(node):
    top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
    return (round(top_left.x), round(top_left.y), round(bottom_right.x), round(bottom_right.y))


def inside(node):
    left, top, right, bottom = rect(node)
    return ((left + right) / 2, (top + bottom) / 2)


@contextlib.contextmanager
def scene_switching():
    """The outliner told of the new scene as the operator does, also while only its stand-in
    is built (which has no `set_scene`)."""
    outliner = layout.find("outliner")
    with pytest.MonkeyPatch.context() as patch:
        if not hasattr(outliner, "set_scene"):
            patch.setattr(outliner, "set_scene", lambda scene: None, raising=False)
        yield


def test_the_menus_hold_the_entries_that_run_an_operator_with_their_shortcuts(app):
    menus = {button_label: items for button_label, items in
             zip([menu["label"] for menu in header.disk.menu["items"]], [m for _b, m in app["header"].menubar.menus])}
    assert list(menus["File"].items) == ["newScene", "openScene", "openDefault", "saveCurrentFile", "saveAs"]
    edit = menus["Edit"]
    assert "Cut" not in [entry["label"] for entry in header.menu_entries(header.disk.menu["items"][1])]
    assert list(edit.items) == ["undo", "redo", "copy", "paste", "record"]
    assert edit.shortcuts["undo"] == hotkeys.find("undo") == ["Z", "CTRL+Z"]
    assert [m.getName() for _b, m in app["header"].menubar.menus][:2] == ["menu.0", "menu.1"]


def test_a_menu_opens_on_its_drop_down_and_an_item_click_runs_its_operator_and_closes_it(app):
    bar = app["header"].menubar
    edit_button, edit = bar.menus[1]
    with spied("undo") as calls:
        click(inside(edit_button))
        frame()
        assert bar.open == 1 and edit.getDisplay() != tm.layout.Display.Off
        picture = shot("header_edit_menu")
        left, top, right, bottom = rect(edit)
        assert top >= rect(edit_button)[3] - 3, "the menu hangs below the bar"
        assert picture.at(left + 3, bottom - 3) == rgb(header.MENU_FILL)
        click(inside(edit.items["undo"]))
        frame()
        assert calls == [("undo", {})]
        assert bar.open is None and edit.getDisplay() == tm.layout.Display.Off


def test_one_tab_per_scene_the_current_one_lit_and_a_click_makes_another_current(app):
    extra = [tm.scene.create(tm.kSolver, name) for name in ("second", "third")]
    files = app["header"].files
    try:
        files.request_update()
        frame()
        frame()
        solvers = tm.scene.ls(tm.kSolver, True)
        assert files.solvers == solvers and len(files.tabs) == len(solvers) >= 3
        current = tm.scene.getCurrent()
        picture = shot("header")
        lit = files.tabs[files.solvers.index(current)]
        other = files.tabs[files.solvers.index(extra[1])]
        assert picture.at(rect(lit)[2] - 25, inside(lit)[1]) == rgb(0xFF555555)
        assert picture.at(rect(other)[2] - 25, inside(other)[1]) == rgb(0xFF222222)
        with scene_switching():
            click(inside(other))
            frame()
        assert tm.scene.getCurrent() == extra[1]
    finally:
        tm.scene.setCurrent(app["scene"])
        for solver in extra:
            tm.registry.destroy(solver)
        files.request_update()
        frame()


def test_the_header_is_thin_and_dark_and_writes_its_caption_area_for_the_host(app):
    panel = app["header"]
    left, top, right, bottom = rect(panel)
    assert (top, bottom - top) == (0, 30)
    frame()
    caption = rect(panel.caption)
    state = tm.registry.ctx("UIState")
    assert (state.windowCaptionLeft, state.windowCaptionRight, state.windowCaptionHeight) == (
        caption[0], caption[2], caption[3] - caption[1])
    assert caption[2] - caption[0] > 100
    assert shot("header_caption").at((caption[0] + caption[2]) // 2, 15) == rgb(0xFF111111)


def test_window_buttons_exist_only_when_the_option_asks_for_them(app):
    host = tm.host.getInterface()
    assert app["header"].control is None
    with contextlib.suppress(KeyError):
        layout.find("window_control")
        raise AssertionError("no window buttons without the option")
    made = {}
    host.setBooleanOption("showMinimiseMaximise", True)
    try:
        node = layout.Node()
        frame(during=lambda: made.update(panel=header.Header("header2", node)))
        assert [button.name() for button in made["panel"].control.buttons] == ["minimise", "maximise", "close"]
    finally:
        host.setBooleanOption("showMinimiseMaximise", False)
