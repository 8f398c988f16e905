"""The playback range slider and the transport's range bar of tumbra.widgets, dragged with a
scripted mouse on the headless screen; their edits run the operator "playbackOptions", which
sets the host's playback range undoably."""

import pytest
import tumbrac as tm
from current_scene import scene  # noqa: F401 (a fixture)
from operator_runs import RUNS, undo_queue  # noqa: F401 (fixtures)
from tumbra.widgets.range_slider import RangeSlider
from tumbra.widgets.range_slider_bar import RangeSliderBar
from tumbrac import layout
from imgui_input import imgui_io  # noqa: F401 (a fixture)
from widget_frames import surface  # noqa: F401 (a fixture)
from widget_gestures import rgb, screen  # noqa: F401 (a fixture)

LEFT, TOP, WIDTH = 100, 300, 1000
ROW = TOP + 12
host = tm.host.getInterface()


def area(screen, top=TOP, width=WIDTH):
    node = layout.Node(screen.root)
    node.setPositionType(layout.Position.Absolute)
    node.setPosition(LEFT, edge=layout.Edge.Left)
    node.setPosition(top, edge=layout.Edge.Top)
    node.setWidth(width)
    node.setHeight(25)
    return node


@pytest.fixture
def slider(screen, undo_queue):
    """Playback range 20 to 80 in the animation range 0 to 100, ten pixels a frame."""
    parent = area(screen)
    host.setPlaybackRange(20, 80, 0, 100)
    made = RangeSlider(20, 80, 0, 100, parent)
    made.parent = parent  # kept alive with the slider
    screen.frame(made.draw)
    return made


def middle(widget):
    top_left, bottom_right = widget.getTopLeft(), widget.getBottomRight()
    return ((top_left.x + bottom_right.x) / 2, (top_left.y + bottom_right.y) / 2)


def drag(screen, slider, name, distance):
    start = middle(slider.get_widget(name))
    screen.drag(slider.draw, start, (start[0] + distance, start[1]))


def test_the_body_and_handles_sit_at_the_playback_range(screen, slider):
    assert slider.pixels_per_frame() == 10
    assert slider.range_to_percent(20, 80) == (20.0, 20.0)
    assert (slider.frame_to_percent(10), slider.percent_to_range(33.3)) == (10.0, 33)
    start, body, end = (slider.get_widget(name) for name in ("start", "body", "end"))
    assert start.getTopLeft().x == LEFT + 200 + 2 and end.getBottomRight().x == LEFT + 800 - 2
    assert body.getTopLeft().x == start.getBottomRight().x and body.getBottomRight().x == end.getTopLeft().x


# (what is dragged, pixels, the current range during the drag's last frame and the options run
# at the release).
DRAGS = [
    ("body", 100, [30, 90], {"minFrame": 30, "maxFrame": 90}),
    ("body", 1000, [40, 100], {"minFrame": 40, "maxFrame": 100}),  # stops at the end, keeping its length
    ("body", -1000, [0, 60], {"minFrame": 0, "maxFrame": 60}),
    ("start", -100, [10, 80], {"minFrame": 10, "maxFrame": 80}),
    ("start", 1000, [70, 80], {"minFrame": 70, "maxFrame": 80}),  # never closer than 10 frames to the end
    ("end", -1000, [20, 30], {"minFrame": 20, "maxFrame": 30}),
    ("end", 1000, [20, 100], {"minFrame": 20, "maxFrame": 100}),
]


@pytest.mark.parametrize("name, distance, current, options", DRAGS)
def test_a_drag_moves_the_range_and_its_release_sets_it(screen, slider, undo_queue, name, distance, current, options):
    drag(screen, slider, name, distance)
    assert slider.get_current_range() == current + [0, 100]
    assert RUNS == [options]
    assert list(host.getPlaybackRange()) == current + [0, 100]
    assert len(undo_queue.get_stack()) == 1  # one undo step
    undo_queue.undo()
    assert list(host.getPlaybackRange()) == [20, 80, 0, 100]


def test_the_start_handle_keeps_its_distance_in_a_long_range(screen, undo_queue):
    host.setPlaybackRange(100, 900, 0, 1000)
    made = RangeSlider(100, 900, 0, 1000, area(screen))
    screen.frame(made.draw)
    drag(screen, made, "start", 2000)
    low, high = made.get_current_range()[:2]
    assert (low, high) == (890, 900) and RUNS == [{"minFrame": 890, "maxFrame": 900}]


def test_while_held_the_range_keeps_its_current_frames_through_updates(screen, slider):
    start = middle(slider.get_widget("body"))
    screen.at(start, slider.draw)
    screen.press(*start, slider.draw)
    screen.move(start[0] + 50, start[1], slider.draw)
    slider.update_slider(0, 50, -10, 110)
    assert slider.get_range() == [0, 50, -10, 110] and slider.get_current_range() == [25, 85, -10, 110]
    screen.release(slider.draw)
    screen.frame(slider.draw)
    slider.update_slider(0, 50, -10, 110)
    assert slider.get_current_range() == [0, 50, -10, 110]


def test_an_animation_range_of_no_length_does_not_divide_by_zero(screen, undo_queue):
    made = RangeSlider(5, 5, 5, 5, area(screen))
    assert made.range_to_percent(5, 5) == (0.0, 0.0) and made.frame_to_percent(10) == 1000.0
    screen.frame(made.draw)
    assert made.pixels_per_frame() == WIDTH


def test_the_labels_and_colours_of_the_slider(screen, slider):
    narrow = RangeSlider(45, 55, 0, 100, area(screen, top=400))
    picture = screen.picture("range_slider", lambda: (slider.draw(), narrow.draw()))
    assert picture.at(LEFT + 205, ROW) == rgb(0xFF333333)  # start handle
    assert picture.at(LEFT + 300, ROW + 8) == rgb(0xFF202020)  # body
    assert picture.at(LEFT + 100, ROW) == (0, 0, 0)  # outside the range nothing is drawn
    text = [x for x in range(LEFT + 215, LEFT + 260) if picture.at(x, ROW) != rgb(0xFF202020)]
    assert text, "the minimum's label inside the body"
    body = narrow.get_widget("body").getTopLeft().x
    container = int(narrow.get_widget("start").getTopLeft().x) - 2
    beside = [x for x in range(container - 60, container) if picture.at(x, 412) != (0, 0, 0)]
    assert beside and max(beside) <= body - 13  # a narrow range is labelled beside the body


@pytest.fixture
def bar(screen, undo_queue):
    made = RangeSliderBar(screen.root, 20, 80, 0, 100)
    made.setPositionType(layout.Position.Absolute)
    made.setPosition(LEFT, edge=layout.Edge.Left)
    made.setPosition(TOP, edge=layout.Edge.Top)
    made.setWidth(WIDTH)
    host.setPlaybackRange(20, 80, 0, 100)
    screen.frame(made.draw)
    return made


def test_the_bar_holds_the_fields_around_the_slider(screen, bar):
    start, slider, end = (bar.get_widget(name) for name in ("start", "slider", "end"))
    assert start.getSize().x == 80 and end.getSize().x == 80
    assert slider.get_widget("start").getTopLeft().x > start.getBottomRight().x
    assert bar.get_range() == [20, 80, 0, 100] and bar.get_current_range() == [20, 80, 0, 100]
    picture = screen.picture("range_slider_bar", bar.draw)
    assert picture.at(LEFT + 90, TOP + 2) == rgb(0xFF101010)  # the slider's area, left of the range
    bar.update_slider(10, 20, 0, 50)
    assert bar.get_range() == [10, 20, 0, 50]


def test_a_playback_range_past_the_animation_range_stays_inside_the_area_clear_of_the_end_field(screen, bar):
    # The application's defaults: playback range 0 to 200 in the animation range 0 to 100.
    bar.update_slider(0, 200, 0, 100)
    slider, end = bar.get_widget("slider"), bar.get_widget("end")
    picture = screen.picture("range_slider_bar_past_its_end", bar.draw)
    assert slider.get_widget("end").getBottomRight().x <= end.getTopLeft().x
    y = round((end.getTopLeft().y + end.getBottomRight().y) / 2)
    field = [picture.at(x, y) for x in range(round(end.getTopLeft().x) + 2, round(end.getBottomRight().x) - 2)]
    assert len(set(field)) > 2, "the End field's label and value, not the slider's fill"


def test_editing_the_start_past_the_end_stages_and_commits_ten_frames_before_it(screen, bar, undo_queue):
    host.setPlaybackRange(20, 40, 0, 50)
    bar.update_slider(20, 40, 0, 50)  # the field still allows up to 90
    start = middle(bar.get_widget("start"))
    screen.drag(bar.draw, start, (start[0] + 4000, start[1]))
    staged = [run for run in RUNS if run["undoable"] is False]
    assert staged and all(run["endFrame"] == 50 and run["startFrame"] <= 40 for run in staged)
    assert RUNS[-2:] == [{"startFrame": 0, "endFrame": 50, "undoable": False},
                         {"startFrame": 40, "endFrame": 50, "undoable": True}]
    assert list(host.getPlaybackRange())[2:] == [40, 50]
    assert len(undo_queue.get_stack()) == 1
    undo_queue.undo()
    assert list(host.getPlaybackRange())[2:] == [0, 50]


def test_editing_the_end_before_the_start_commits_ten_frames_after_it(screen, bar, undo_queue):
    bar.update_slider(60, 80, 50, 100)
    end = middle(bar.get_widget("end"))
    screen.drag(bar.draw, end, (end[0] - 4000, end[1]))
    assert RUNS[-2:] == [{"startFrame": 50, "endFrame": 100, "undoable": False},
                         {"startFrame": 50, "endFrame": 60, "undoable": True}]
