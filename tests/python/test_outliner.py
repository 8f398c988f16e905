"""The outliner, clip outliner and mode bar drawn in the application's layout with the arm shot
current: rows by hierarchy and visibility switches, selection and expansion by mouse, the clip's
targets down to keyframes, and modes switched from the mode bar."""

import pytest
import tumbrac as tm
from application_frames import application, centre, click, dock_tab, frame, pixel, runs, shot, tooltips  # noqa: F401
from tumbra import events, layout, operator
from tumbra.panels import clip_outliner, mode_bar, outliner


def rows():
    return [str(entity) for entity in layout.find("outlinerTree").rows.values()]


def row_of(name):
    return next(row for row, entity in layout.find("outlinerTree").rows.items() if str(entity) == name)


@pytest.fixture
def closed(application, monkeypatch):
    """The outliner's expanded states and switches as at start, for the test."""
    monkeypatch.setattr(outliner, "g_is_open", {})
    monkeypatch.setitem(outliner.g_state, "showDefault", False)
    monkeypatch.setitem(outliner.g_state, "showInternal", False)
    layout.find("outlinerTree").request_update()
    frame()
    frame()


def test_the_outliner_hides_defaults_until_switched_on_and_never_lists_notes(closed, tooltips):
    note = tm.scene.create(tm.kNote, "aNote")
    layout.find("outlinerTree").request_update()
    frame()
    assert rows() == ["shot", "pin", "anim"]
    shot("outliner")
    switch = layout.find("outliner").switches[0][1]
    click(centre(switch))
    frame()
    assert tooltips[-1] == "Show Default Entities"
    listed = rows()
    assert {"defaultSimulationTrack", "defaultAnimationClip", "persp"} <= set(listed)
    assert "aNote" not in listed and listed[0] == "shot"
    tm.scene.destroy(note)


def test_a_click_on_a_row_selects_its_entity_and_expand_to_opens_every_ancestor(closed, runs):
    layout.find("outliner").expand_to(tm.scene.findByName("hand"))
    frame()
    frame()
    assert rows() == ["shot", "root", "arm", "hand", "pin", "anim"]
    click(centre(row_of("arm")))
    arm = tm.scene.findByName("arm")
    assert ("select", (), {"entities": [arm]}) in runs
    assert tm.scene.getSelection() == [arm]
    layout.find("outliner").collapse_item(tm.scene.findByName("root"))
    frame()
    frame()
    assert rows() == ["shot", "root", "pin", "anim"]
    assert outliner.g_is_open[arm], "collapsing affects only the entity"


def test_the_mode_bar_switches_mode_and_shows_the_current_one_toggled(application, runs, tooltips):
    buttons = {label: button for button, label, _mode, _tip in layout.find("modes2").buttons}
    assert list(buttons) == ["Shape", "Limit", "Scale", "Pose", "Play"]
    tm.setMode(tm.kShapeMode)
    frame()
    pose = centre(buttons["Pose"])
    untoggled = pixel(shot("modeBar_before"), pose[0], pose[1] + 8)
    click(pose)
    assert runs == [("setMode", (tm.kLiveMode,), {})] and tm.getMode() == tm.kLiveMode
    assert tooltips[-1] == "Live Mode"
    frame()
    toggled = pixel(shot("modeBar"), pose[0], pose[1] + 8)
    assert toggled != untoggled


@pytest.mark.parametrize("developer, labels", [
    ("", ["Shape", "Limit", "Scale", "Pose", "Play"]),
    ("1", ["Shape", "Limit", "Scale", "Pose", "Perf", "Play"]),
])
def test_perf_is_a_mode_only_for_developers(monkeypatch, developer, labels):
    monkeypatch.setenv("TUMBRA_DEVELOPER", developer)
    assert [label for label, _mode, _tip in mode_bar.shown_modes()] == labels


def test_a_channel_of_three_curves_names_them_by_axis():
    assert clip_outliner.curve_labels({0: None, 1: None, 2: None}) == {0: "X", 1: "Y", 2: "Z"}
    assert clip_outliner.curve_labels({0: None}) == {0: "0"}
    assert list(clip_outliner.curve_labels({3: None, 1: None}).values()) == ["1", "3"]


def test_the_clip_outliner_opens_the_active_clip_down_to_its_keyframes(application, monkeypatch):
    monkeypatch.setattr(clip_outliner, "g_is_open", {})
    tm.scene.getCurrent()["activeClip"] = tm.scene.findByName("take")
    with dock_tab("leftDock", "clipOutliner") as panel:
        panel.tree.request_update()
        frame()

        def labels():
            return [row.label for row in panel.tree.rows]

        assert labels() == ["root"], "the keyed marker only"
        click(centre(panel.tree.rows[0]))
        frame()
        assert labels()[:2] == ["root", "inputMatrix"]
        click(centre(panel.tree.rows[1]))
        frame()
        curves = [row for row in panel.tree.rows if row.level == 2]
        assert [row.label for row in curves] == [str(i) for i in range(16)], "a curve per element"
        curve = curves[12]  # the translation along x
        assert curve.key == "root/inputMatrix/12"
        click(centre(curve))
        frame()
        keys = [row.label for row in panel.tree.rows if row.level == 3]
        assert keys == ["0 (0.0, 0.0)", "1 (20.0, -20.0)", "2 (40.0, 15.0)"]
        shot("clipOutliner")


@pytest.mark.parametrize("alt, dragged", [(False, True), (True, False)])
def test_a_middle_press_on_a_row_starts_an_entity_drag_unless_alt_is_held(closed, runs, alt, dragged):
    start = centre(row_of("pin"))
    frame(start, alt=alt)
    frame(start, middle=True, alt=alt)
    frame((start[0] + 40, start[1] + 40), middle=True, alt=alt)
    frame(start, alt=alt)
    pin = tm.scene.findByName("pin")
    assert (("dragEntity", (), {"entity": pin}) in runs) == dragged
    operator.cancel()


def test_a_selection_change_rebuilds_the_clip_outliner(application):
    frame()
    tree = layout.find("clipOutlinerTree")
    assert not tree.update_requested()
    events.on_selection_changed()
    assert tree.update_requested()
    frame()
