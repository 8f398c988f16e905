"""The arrangement view and the instrument rack drawn in the application's layout with the arm
shot: tracks listed without the default ones, navigation of the grid only with Alt, a track
added by the "+" button, and a rack of exactly three cards however often it is shown."""

import pytest
import tumbrac as tm
from application_frames import application, centre, click, dock_tab, frame, runs, settle, shot  # noqa: F401
from window_events import window_event
from tumbra import layout, operator, options, undo
from tumbra.panels import arrangement_view


@pytest.fixture
def arrangement(application):
    """The view with the shot's clip over its keys' frames, its zoom settled."""
    tm.scene.findByName("take")["end"] = 40
    with dock_tab("bottomDock", "arrangementView") as panel:
        settle(60)
        yield panel


def test_default_tracks_get_no_row_unless_the_option_shows_them(arrangement, monkeypatch):
    listed = [str(track) for track in arrangement_view.listed_tracks()]
    assert listed == ["anim"]
    assert [(label, row, [c.label for c in clips]) for _t, label, row, clips in arrangement.grid.tracks] == [
        ("anim", 0, ["take"])]
    shot("arrangementView")
    monkeypatch.setattr(options, "read", lambda key: key == "displayDefaultTrack")
    assert {"defaultSimulationTrack", "defaultAnimationTrack", "anim"} == {
        str(track) for track in arrangement_view.listed_tracks()}


@pytest.mark.parametrize("alt, captured", [(True, True), (False, False)])
def test_alt_with_the_middle_button_pans_the_grid(arrangement, runs, alt, captured):
    grid = layout.find("arrangementGrid")
    frame(centre(grid.grid), alt=alt)
    event = window_event("MIDDLEMOUSE", "PRESS")
    assert grid.on_window_event(event) == captured
    assert [(n, k) for n, _a, k in runs] == ([("panGrid", {"panel": "arrangementGrid"})] if captured else [])
    operator.cancel()
    frame()


def test_the_plus_button_adds_a_simulation_track_listed_after_the_update(arrangement, runs):
    before = len(arrangement.tracks.widgets)
    click(centre(arrangement.tracks.add))
    settle(3)
    assert [n for n, _a, _k in runs].count("addSimulationTrack") == 1
    assert len(arrangement.tracks.widgets) == before + 1
    undo.get_queue(tm.scene.getCurrent()).undo()


def test_the_rack_keeps_three_cards_however_often_it_is_shown(application):
    for _ in range(3):
        with dock_tab("bottomDock", "instrumentRack") as rack:
            frame()
            frame()
        assert len(rack.cards) == 3 and rack.getChildCount() == 3
    with dock_tab("bottomDock", "instrumentRack"):
        frame()
        shot("instrumentRack")


def test_clicks_on_a_switch_and_on_a_clip_run_their_operators(arrangement, runs):
    widget, track = arrangement.tracks.widgets[0]
    solo = track["solo"]
    click(centre(widget.buttons["solo"]))
    assert ("soloTrack", (), {"entity": track}) in runs and track["solo"] != solo
    grid = arrangement.grid.grid
    pan, zoom, top_left = grid.getPan(), grid.getZoom(), grid.getTopLeft()
    take = tm.scene.findByName("take")
    click((top_left.x + pan.x + 20 * zoom.x, top_left.y + pan.y + zoom.y / 2))
    assert ("select", (), {"entities": [take]}) in runs and tm.scene.getSelection() == [take]
    undo.get_queue(tm.scene.getCurrent()).undo()
