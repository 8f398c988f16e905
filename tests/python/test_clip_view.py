"""The clip view drawn in the application's layout with the arm shot: the animation clip's
keyframes selected and moved by mouse, which moves them in the clip's curves, and the note view
of the simulation clip with its tree of markers."""

import imgui
import pytest
import tumbrac as tm
from application_frames import application, centre, click, dock_tab, drag, frame, runs, settle, shot, tooltips  # noqa: F401
from tumbrac import types as t
from window_events import window_event
from tumbra import operator, undo
from tumbra.panels import keyframe_grid, piano_roll


def key_times(clip):
    target = tm.fn.Clip(clip).getTarget(tm.scene.findByName("root"))
    curves = target.getChannels()["inputMatrix"].getCurves()
    return [[key.time for key in curves[index]] for index in sorted(curves.keys())]


@pytest.fixture
def animation(application):
    """The clip view on the shot's animation clip, with no keyframe selected."""
    tm.scene.getCurrent()["activeClip"] = tm.scene.findByName("take")
    with dock_tab("bottomDock", "clipView") as panel:
        panel.request_update()
        settle(60)
        panel.animation.grid.select([])
        yield panel.animation


def key_point(view, frame_number):
    grid = view.grid.widget
    left = grid.toPixels(t.Coord2D(frame_number, 0)).x
    return left + grid.getZoom().x / 2, centre(grid)[1]


def test_the_view_shows_the_clips_keyframes_and_its_track(animation):
    assert [(k.time, k.interpolation) for k in animation.grid.keyframes] == [
        (0, t.TangentType.kLinear), (20, t.TangentType.kStep), (40, t.TangentType.kLinear)]
    assert animation.grid.widget.getZoomTarget().x == 32
    assert (str(animation.toolbar.track), str(animation.toolbar.clip)) == ("anim", "take")
    shot("clipView")


def test_dragging_a_keyframe_three_frames_right_moves_it_in_every_curve(animation, runs):
    clip = animation.get_clip()
    drag(key_point(animation, 20), key_point(animation, 23), steps=6)
    offsets = [keys for name, _args, keys in runs if name == "offsetKeyframes"]
    assert offsets == [{"clip": clip, "times": [20], "offset": 3}], "once, on release"
    assert all(times == [0.0, 23.0, 40.0] for times in key_times(clip))
    frame()
    assert [k.time for k in animation.grid.keyframes] == [0, 23, 40]
    undo.get_queue(tm.scene.getCurrent()).undo()
    assert all(times == [0.0, 20.0, 40.0] for times in key_times(clip))


def test_a_left_drag_to_the_left_gives_a_negative_offset(animation, runs):
    drag(key_point(animation, 20), key_point(animation, 18), steps=4)
    offsets = [keys["offset"] for name, _args, keys in runs if name == "offsetKeyframes"]
    undo.get_queue(tm.scene.getCurrent()).undo()
    assert offsets == [-2]


def test_a_drag_on_empty_space_selects_the_swept_keyframes_and_ctrl_adds(animation, runs):
    drag(key_point(animation, 1), key_point(animation, 21), steps=4)
    assert animation.get_selected_indices() == [1] and animation.get_selected_times() == [20]
    point = key_point(animation, 0)
    frame(point, ctrl=True)
    frame(point, left=True, ctrl=True)
    frame((point[0] + 12, point[1]), left=True, ctrl=True)
    frame(point, ctrl=True)
    assert animation.get_selected_indices() == [0, 1]
    assert not [name for name, _args, _keys in runs if name == "offsetKeyframes"]


def test_a_middle_drag_on_a_keyframe_takes_every_later_one(animation, runs):
    drag(key_point(animation, 20), key_point(animation, 22), steps=4, button="middle")
    offsets = [keys for name, _args, keys in runs if name == "offsetKeyframes"]
    undo.get_queue(tm.scene.getCurrent()).undo()
    assert offsets[0]["times"] == [20, 40] and offsets[0]["offset"] == 2


def test_a_clip_without_keys_of_input_matrices_shows_none(animation):
    grid = keyframe_grid.KeyframeGrid(tm.layout.Node())
    grid.rebuild(tm.scene.getDefault(t.Default.kAnimationClip))
    assert grid.keyframes == []



@pytest.fixture
def notes(application, monkeypatch):
    """The note view on the default simulation clip, holding a note on "hand" over frames
    2 to 8, every marker expanded."""
    monkeypatch.setattr(piano_roll, "entity_to_open", {})
    clip = tm.scene.getDefault(t.Default.kSimulationClip)
    note = tm.scene.create(tm.kNote, "handNote")
    assert tm.scene.assign(note, clip) == tm.kSuccess
    note["start"], note["end"], note["child"] = 2, 8, tm.scene.findByName("hand")
    tm.scene.getCurrent()["activeClip"] = tm.registry.null
    with dock_tab("bottomDock", "clipView") as panel:
        panel.request_update()
        settle(120)  # the grid's zoom and pan come to rest
        yield panel.simulation, note
    tm.scene.destroy(note)


def test_the_note_view_lists_the_markers_and_draws_their_notes(notes, runs):
    view, note = notes
    assert view.visible() and not view.parent().animation.visible()
    assert [str(m) for m in view.markers] == ["root", "arm", "hand"] and view.notes == [note]
    assert [str(row.entity) for row in view.piano_roll.tree.rows] == ["root", "arm", "hand"]
    shot("simulationClipView")
    grid, zoom = view.grid, view.grid.getZoom()
    # Over the note, in the row of "hand": a press selects it alone, then drags it.
    tm.scene.setSelection([tm.scene.findByName("arm")])
    top_left = grid.getTopLeft()
    point = (top_left.x + grid.getPan().x + 5 * zoom.x, top_left.y + grid.getPan().y + 2.5 * zoom.y)
    frame(point)
    assert view.hovered == note
    view.on_window_event(window_event("LEFTMOUSE", "PRESS", device="MOUSE"))
    names = [name for name, _args, _keys in runs]
    assert names[:2] == ["select", "clipViewDragNote"] and tm.scene.getSelection() == [note]
    operator.cancel()
    # Rectangles over frames 0 to 4 (then 10 to 14) of the rows of "arm" and "hand".
    tm.scene.setSelection([])
    corner = view.get_top_left()
    for first, selected in ((0, [note]), (10, [])):
        low = imgui.ImVec2(top_left.x - corner.x + grid.getPan().x + (first + 0.5) * zoom.x,
                           top_left.y - corner.y + grid.getPan().y + 1.5 * zoom.y)
        high = imgui.ImVec2(low.x + 4 * zoom.x, low.y + zoom.y)
        view.set_selection_rectangle(t.Rect2D(low, high))
        assert tm.scene.getSelection() == selected


def test_a_note_on_a_collapsed_marker_goes_on_the_row_below_its_visible_ancestor(notes):
    view, note = notes
    root = view.piano_roll.tree.rows[0]
    frame(centre(root.expander))
    frame(centre(root.expander), left=True)
    frame(centre(root.expander))
    frame()
    assert [str(row.entity) for row in view.piano_roll.tree.rows] == ["root"]
    assert piano_roll.entity_to_parent_row["hand"] == 0 and "hand" not in piano_roll.entity_to_row
    row, bottom = piano_roll.note_row(tm.scene.findByName("hand"), 0.0, 28, 200)
    assert (row, bottom) == (1, 28)


def test_the_toolbar_selects_its_clip_and_runs_its_operators(animation, runs, tooltips):
    toolbar = animation.toolbar
    click(centre(toolbar.clip_button))
    assert ("select", (), {"entities": [animation.get_clip()]}) in runs
    frame()
    assert tooltips[-1] == "Select take"
    name, button = toolbar.operators[3]
    click(centre(button))
    assert (name, (), {}) in runs
