"""The footer in the application layout at 1280 x 720 over the sample scene: scrubbing the
animation timeline moves the host's frame within the edited range, the simulation timeline
runs the index and target operators, the transport buttons run theirs, and the status bar
counts frames per second and flashes each kind of interface change."""

import contextlib
import time

import pytest
import scene_file_shot
import tumbrac as tm
from app_layout import app, click, drag, frame, rgb, shot, spied  # noqa: F401 (fixture)
from tumbrac import widgets

from tumbra import operator, options
from tumbra.panels import footer

HOST = tm.host.getInterface()


def rect(node):
    top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
    return (top_left.x, top_left.y, bottom_right.x, bottom_right.y)


def inside(node):
    left, top, right, bottom = rect(node)
    return ((left + right) / 2, (top + bottom) / 2)


class SetCurrentFrame(operator.Operator):
    """Stands in for the catalogue's operator while it is not registered."""

    name = "setCurrentFrame"

    def execute(self, context):
        HOST.setAbsoluteFrame(self.kwargs["frame"])
        return self.Finished


@contextlib.contextmanager
def frame_setting():
    with contextlib.ExitStack() as stack:
        if operator.find("setCurrentFrame") is None:
            stack.enter_context(operator.registered(SetCurrentFrame))
        yield


def animation_x(app, frame_number):
    """The screen x of a frame on the animation timeline."""
    ruler = app["footer"].timeline.animation
    minimum, maximum = app["footer"].transport.get_current_range()[:2]
    left, _top, right, _bottom = rect(ruler)
    return left + (frame_number - minimum) * (right - left) / (max(maximum, minimum + 1) - minimum)


def test_scrubbing_the_animation_timeline_sets_the_host_frame_and_stays_inside_the_range(app):
    ruler = app["footer"].timeline.animation
    y = inside(ruler)[1]
    minimum, maximum = app["footer"].transport.get_current_range()[:2]
    with frame_setting():
        HOST.setAbsoluteFrame(minimum)
        drag((animation_x(app, 10.5), y), (animation_x(app, 40.5), y))
        assert HOST.getAbsoluteFrame() == 40
        frame()
        picture = shot("footer")
        assert picture.at(rect(ruler)[0] + 3, rect(ruler)[3] - 3) == rgb(0xFF222222)
        drag((animation_x(app, 40.5), y), (rect(ruler)[2] + 200, y))
        assert HOST.getAbsoluteFrame() == maximum
        drag((animation_x(app, 20.5), y), (rect(ruler)[0] - 200, y))
        assert HOST.getAbsoluteFrame() == minimum


@pytest.fixture(scope="module")
def simulated(app):
    """The scene played for a while, so that the simulation timeline has frames."""
    scene_file_shot.evaluate(app["scene"])
    frame()
    return tm.fn.Scene(app["scene"]).getSimulationFrame()


def simulation_x(app, index):
    ruler = app["footer"].timeline.simulation
    left, _top, right, _bottom = rect(ruler)
    span = max(footer.SMALLEST_SPAN, tm.fn.Buffer(app["scene"], tm.types.BufferType.kOutput).getSize())
    return left + index * (right - left) / span


def test_scrubbing_the_simulation_timeline_runs_the_index_and_target_operators(app, simulated):
    ruler = app["footer"].timeline.simulation
    y = inside(ruler)[1]
    assert simulated > 10
    with spied("setCurrentIndex", "setSimulationTarget", "touchCurrentIndex") as calls:
        drag((simulation_x(app, 8.5), y), (simulation_x(app, 2.5), y))
        indices = [kw["index"] for name, kw in calls if name == "setCurrentIndex"]
        assert indices[-1] == 4 and all(kw["undoable"] is False for name, kw in calls[:-1])
        assert calls[-1] == ("touchCurrentIndex", {})
        calls.clear()
        drag((simulation_x(app, 8.5), y), (simulation_x(app, simulated + 30.5), y))
        assert [kw["index"] for name, kw in calls if name == "setCurrentIndex"][-1] == simulated
        calls.clear()
        drag((simulation_x(app, 8.5), y), (simulation_x(app, simulated + 30.5), y), shift=True)
        targets = [kw["index"] for name, kw in calls if name == "setSimulationTarget"]
        assert targets[-1] == simulated + 30 and not [c for c in calls if c[0] == "setCurrentIndex"]


def test_a_paused_solver_greys_the_simulation_timeline_and_ignores_a_scrub(app, simulated):
    scene = app["scene"]
    ruler = app["footer"].timeline.simulation
    y = inside(ruler)[1]
    scene["solverEnabled"] = False
    try:
        with spied("setCurrentIndex", "setSimulationTarget", "touchCurrentIndex") as calls:
            drag((simulation_x(app, 8.5), y), (simulation_x(app, 3.5), y))
            assert [name for name, _kw in calls] == ["touchCurrentIndex"]
        assert ruler.getColor(widgets.TimelineColor.kFill) == footer.SIMULATION_PAUSED_FILL
    finally:
        scene["solverEnabled"] = True
    frame()
    assert ruler.getColor(widgets.TimelineColor.kFill) == footer.SIMULATION_FILL


def test_the_pause_button_sets_the_solver_switch_through_an_undoable_change(app):
    with spied("setAttr") as calls:
        click(inside(app["footer"].timeline.paused))
    assert calls == [("setAttr", {"args": ("solverEnabled",), "value": False, "type": tm.kBoolean,
                                  "entities": [app["scene"]]})]


def test_the_simulation_toggle_collapses_the_simulation_timeline_and_remembers_it(app):
    timeline = app["footer"].timeline
    try:
        click(inside(timeline.simulation_toggle))
        frame()
        assert timeline.collapsed and timeline.simulation.getDisplay() == tm.layout.Display.Off
        assert options.read("collapseSimulationTimeline") is True
        shot("footer_collapsed")
        click(inside(timeline.simulation_toggle))
        frame()
        assert not timeline.collapsed and timeline.simulation.getDisplay() != tm.layout.Display.Off
        assert options.read("collapseSimulationTimeline") is False
    finally:
        options.write("collapseSimulationTimeline", False)


TRANSPORT = [
    ("rewind", ("rewind", {})),
    ("goto_end", ("gotoEnd", {})),
    ("transfer", ("transfer", {"keyframe": False})),
    ("transfer_keyframe", ("transfer", {"keyframe": True})),
    ("record", ("playbackOptions", {"record": True})),
    ("play", ("togglePlay", {})),
    ("step_back", ("seek", {"delta": -1})),
    ("step_forward", ("seek", {"delta": 1})),
]


def test_each_transport_button_runs_its_operator(app):
    buttons = app["footer"].transport.buttons.buttons
    with spied("rewind", "gotoEnd", "transfer", "playbackOptions", "togglePlay", "seek") as calls:
        for key, expected in TRANSPORT:
            calls.clear()
            click(inside(buttons[key]))
            assert calls == [expected], key


def test_the_rate_meter_shows_sixty_at_sixty_frames_a_second_four_times_a_second():
    meter = footer.RateMeter()
    refreshes = [meter.update(1.0 / 60.0) for _ in range(120)]
    assert 7 <= sum(refreshes) <= 8
    assert "%.1f FPS" % meter.rate == "60.0 FPS"
    assert meter.update(0.0) is False and meter.update(-1.0) is False


def test_a_change_flashes_its_box_and_fades_to_grey_within_a_second(app):
    strip = app["footer"].statusbar.strip
    frame()
    assert strip.colors()["Selection"] == footer.GREY
    tm.registry.ctx("UiInvalidation").bump(tm.UiChange.Selection)
    frame()
    flashed = strip.colors()["Selection"]
    assert flashed != footer.GREY and rgb(flashed)[2] > rgb(footer.GREY)[2] + 40
    assert strip.colors()["Time"] == footer.GREY
    time.sleep(1.0)
    frame()
    assert strip.colors()["Selection"] == footer.GREY
