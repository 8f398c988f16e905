"""tumbra.operator against a real scene: registration, options, execution and its states, modal
operators fed scripted mouse events, reports, deferral while the engine is busy, hot reload and
the undo entries operators make.

Dear ImGui's capture flag and drag test are the real module's, on the io of the library's
context, which the tests set as the mouse moves (imgui_input.py).
"""

import contextlib
import io
import logging
import os
import sys
import time
import types

import pytest
import tumbra_testing as probe
import tumbrac as tm
from catalogue_double import catalogue  # noqa: F401 (a fixture)
from current_scene import scene  # noqa: F401 (a fixture)
from engine_state import context_state
from imgui_input import imgui_io, move_to, press, release  # noqa: F401 (a fixture)
from tumbra import _, commands, events, layout, operator, undo
from tumbra.operator import Modifier, Operator
from window_events import deliver, window_event

HOST = tm.host.getInterface()


@pytest.fixture(autouse=True)
def framework(monkeypatch):
    """No modal operator before or after; the panels notified, in order."""
    monkeypatch.setitem(operator.g_state, "modalOperator", None)
    monkeypatch.setitem(operator.g_state, "runningOperator", None)
    for key in ("interrupted_modal", "last_operator", "timed_tooltip"):
        monkeypatch.setitem(_, key, None)
    notified = []
    monkeypatch.setattr(layout, "notify", lambda *panels: notified.extend(panels))
    return notified


@pytest.fixture
def marker(scene):
    """A box marker of the scene, of mass 1."""
    return commands.make_box("box")


@pytest.fixture
def stderr(monkeypatch):
    captured = io.StringIO()
    monkeypatch.setattr(sys, "stderr", captured)
    return captured


class SetMass(Operator):
    """Sets the mass of the marker named by `marker`."""

    name = "setMass"
    is_undoable = True
    affects = ["properties", "outliner"]
    options = [
        operator.StringOption("marker", required=True),
        operator.ScalarOption("mass", 1.0, max=100.0),
        operator.BooleanOption("verbose", optional=True),
    ]

    def execute(self, context):
        self.parsed = self.parse_options()
        self.entity = tm.scene.findByName(self.parsed["marker"])
        self.before = self.entity["mass"]
        self.after = self.parsed["mass"]
        HOST.setScalar(self.entity, "mass", self.after, True)
        return self.Finished

    def undo(self):
        HOST.setScalar(self.entity, "mass", self.before, True)

    def redo(self):
        HOST.setScalar(self.entity, "mass", self.after, True)


def test_an_operator_registered_and_executed_with_options_changes_the_scene(scene, marker, framework):
    assert operator.find("setMass") is None
    with operator.registered(SetMass):
        assert operator.find("setMass") is SetMass and SetMass in operator.ls()
        operator.execute("setMass", str(marker), 7.5, note="kept")
        op = operator.last_operator()
        assert isinstance(op, SetMass) and op.context.scene == scene
        # A keyword naming no option is kept; an optional option not given is left out.
        assert op.parsed == {"marker": str(marker), "mass": 7.5, "note": "kept"}
        assert marker["mass"] == 7.5
        assert undo.get_queue(scene).get_batch() == {tm.getTick(): [op]}
        assert framework == ["properties", "outliner"]
        operator.execute("setMass", marker=str(marker))
        assert marker["mass"] == 1.0  # the option's default
    assert operator.find("setMass") is None


# (constructor, type, default, the keys of its kind)
CONSTRUCTORS = [
    (operator.BooleanOption, "Boolean", False, {}),
    (operator.IntegerOption, "Integer", 0, {"min": 0, "max": 10}),
    (operator.GenericOption, "Generic", None, {}),
    (operator.StringOption, "String", "", {}),
    (operator.ScalarOption, "Scalar", 0.0, {"min": 0.0, "max": 1.0}),
    (operator.EnumOption, "Enum", 0, {"items": ()}),
    (operator.EntityOption, "Entity", tm.registry.null, {}),
]


@pytest.mark.parametrize("constructor, kind, default, extra", CONSTRUCTORS, ids=[c[1] for c in CONSTRUCTORS])
def test_option_constructors(constructor, kind, default, extra):
    base = {"name": "size", "label": "size", "description": "", "optional": False, "required": False,
            "modifier": Modifier.kNone, "hidden": False, "default": default, "type": kind}
    assert constructor("size") == {**base, **extra}
    record = constructor("size", default, label="Size", help="How big", min=-1)
    assert (record["label"], record["help"], record["min"], record["default"]) == ("Size", "How big", -1, default)


class Options(Operator):
    name = "optionsProbe"
    options = [
        operator.IntegerOption("count", 3, required=True),
        operator.ScalarOption("weight", 0.5),
        operator.StringOption("tag", optional=True),
        operator.StringOption("fallback", "default text", optional=True, value=None),
        operator.BooleanOption("flag", required=True),
    ]


OPTION_CASES = [
    ((4, 0.25), {"flag": True}, {"count": 4, "weight": 0.25, "fallback": "default text", "flag": True}),
    ((), {"count": 1, "flag": False, "tag": "x", "extra": 2},
     {"count": 1, "weight": 0.5, "tag": "x", "fallback": "default text", "flag": False, "extra": 2}),
]


@pytest.mark.parametrize("args, kwargs, parsed", OPTION_CASES)
def test_parsing_options(args, kwargs, parsed):
    assert Options(*args, **kwargs).parse_options() == parsed
    assert [record["original"] for record in Options.options] == [3, 0.5, "", "default text", False]


def test_parsing_errors():
    with pytest.raises(ValueError, match="^'count,flag' is a required option$"):
        Options().parse_options()
    with pytest.raises(TypeError, match="'optionsProbe' takes 5 positional options but 6 were given"):
        Options(1, 0.1, "a", "b", True, "too many").parse_options()


def test_names_and_representations():
    class ScrubTimeline(Operator):
        """Scrubs the timeline.

        Drag to move the current frame."""

        name = "scrubTimeline"
        options = [operator.IntegerOption("frame", 4), operator.BooleanOption("snap", True)]

    assert str(ScrubTimeline()) == "Scrub Timeline"
    assert repr(ScrubTimeline(snap=False)) == "scrubTimeline(frame=4, snap=False)"
    assert str(SetMass()) == "Set Mass"
    ScrubTimeline.label = "Scrub"
    assert str(ScrubTimeline()) == "Scrub"
    assert ScrubTimeline.get_tooltip() == "Scrubs the timeline."
    ScrubTimeline.set_tooltip("Drag left or right")
    assert ScrubTimeline.get_tooltip() == "Drag left or right" and Operator.get_tooltip() != "Drag left or right"


def test_registration_keeps_its_order_and_refuses_doubles():
    class First(Operator):
        name = "first"

    class Second(Operator):
        name = "second"

    with operator.registered(First, Second):
        with pytest.raises(AssertionError, match=r"^first \(.*First.*\) already registered$"):
            operator.register(First)
        operator.unregister(First)
        assert operator.find("first") is None and First not in operator.ls()
        operator.register(First)
        names = [cls.name for cls in operator.ls()]
        assert names.index("first") < names.index("second")
    with pytest.raises(AssertionError, match="^first not registered$"):
        operator.unregister(First)
    with pytest.raises(RuntimeError):
        with operator.registered(First):
            raise RuntimeError("inside")
    assert operator.find("first") is None


def test_unknown_operators_and_names_that_are_no_string():
    with pytest.raises(TypeError, match="^Operator 'noSuchOperator' could not be found$"):
        operator.immediate_execute("noSuchOperator")
    with pytest.raises(AssertionError, match="^'42' was not the name of an operator$"):
        operator.immediate_execute(42)
    with pytest.raises(RuntimeError, match="^Could not find operator 'noSuchOperator'$"):
        operator.get_option("noSuchOperator", "mass")


def test_option_defaults_persist_for_later_invocations(marker):
    with operator.registered(SetMass):
        assert operator.get_option("setMass", "mass") == 1.0
        assert operator.get_option("setMass", "nothing") is None
        operator.set_option("setMass", "mass", 3.0)
        try:
            operator.execute("setMass", marker=str(marker))
            assert marker["mass"] == 3.0
            with pytest.raises(AssertionError, match="^<class 'str'> != <class 'float'>$"):
                operator.set_option("setMass", "mass", "heavy")
        finally:
            operator.set_option("setMass", "mass", 1.0)


def test_an_operator_of_another_mode_does_not_run(marker, caplog):
    class ShapeOnly(SetMass):
        name = "shapeOnly"
        mode = tm.kShapeMode

    with operator.registered(ShapeOnly), caplog.at_level(logging.DEBUG, logger="tumbra.operator"):
        operator.execute("shapeOnly", str(marker), 5.0)
    assert marker["mass"] == 1.0 and operator.last_operator() is None
    assert "Ignoring shapeOnly due to %s != %s" % (tm.kShapeMode, tm.getMode()) in caplog.messages


class Stateful(Operator):
    """Returns the state it is given and records the hooks called."""

    name = "stateful"
    is_undoable = True
    affects = ["history"]

    def __init__(self, state, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.state = state
        self.hooks = []

    def execute(self, context):
        if self.state is None:
            raise RuntimeError("execute broke")
        return self.state

    def on_finished(self, context):
        self.hooks.append("finished")

    def on_cancelled(self, context):
        self.hooks.append(("cancelled", context))


def execution_count():
    return tm.registry.ctx("UiInvalidation").get(tm.UiChange.Execution)


# (returned state, hooks called, committed, the last operator is this one)
STATES = [
    (Operator.Finished, ["finished"], True, True),
    (Operator.Cancelled, ["cancelled"], False, True),
    (Operator.Passthrough, [], False, False),
    (Operator.RunningModal, [], False, True),
]


@pytest.mark.parametrize("state, hooks, committed, last", STATES, ids=["Finished", "Cancelled", "Passthrough",
                                                                         "RunningModal"])
def test_what_each_returned_state_does(scene, framework, state, hooks, committed, last):
    counted = execution_count()
    with operator.registered(Stateful):
        operator.execute("stateful", state)
    op = operator.last_operator() if last else None
    assert last == (op is not None)
    if op is not None:
        assert [hook if hook == "finished" else hook[0] for hook in op.hooks] == hooks
    assert bool(undo.get_queue(scene).get_stack()) is committed
    assert (operator.active() is not None) is (state == Operator.RunningModal)
    assert execution_count() == counted + 1 and framework == ["history"]


def test_an_invalid_state_raises_after_the_bookkeeping(scene, framework):
    counted = execution_count()
    with operator.registered(Stateful):
        with pytest.raises(ValueError, match="^'stateful' did not return a valid operating mode: 4$"):
            operator.immediate_execute("stateful", Operator.Interface)
        assert operator.g_state["runningOperator"] is None
    assert operator.last_operator().state == Operator.Interface and operator.last_operator().hooks == []
    assert execution_count() == counted + 1 and framework == ["history"]


def test_an_exception_in_execute_is_printed_and_calls_no_hook(scene, framework, stderr):
    counted = execution_count()
    with operator.registered(Stateful):
        operator.execute("stateful", None)
    assert "RuntimeError: execute broke" in stderr.getvalue()
    assert operator.last_operator() is None and operator.g_state["runningOperator"] is None
    assert execution_count() == counted and framework == ["history"]
    assert not undo.get_queue(scene).get_stack()


class Outer(Operator):
    """Runs `stateful` inside its own execute."""

    name = "outer"
    is_undoable = True

    def execute(self, context):
        operator.execute("stateful", self.Finished)
        self.inner = operator.last_operator()
        return self.Finished


def test_what_is_committed_to_the_undo_queue(scene):
    queue = undo.get_queue(scene)
    with operator.registered(Stateful, Outer):
        # Without undo: it runs, sees the keyword among its options, and is not committed.
        operator.execute("stateful", Operator.Finished, undoable=False)
        assert operator.last_operator().parse_options() == {"undoable": False} and not queue.get_stack()
        # Nested: only the outer operator is committed.
        operator.execute("outer")
        outer = operator.last_operator()
        assert outer.inner.hooks == ["finished"] and queue.get_batch()[tm.getTick()] == [outer]
        # Two undoable operators in one tick form one batch.
        operator.execute("stateful", Operator.Finished)
        assert len(queue.get_stack()) == 1 and queue.get_batch()[tm.getTick()][1:] == [operator.last_operator()]
        # Finished while a modal operator is active: not committed.
        operator.execute("stateful", Operator.RunningModal)
        operator.execute("stateful", Operator.Finished)
        assert len(queue.get_batch()[tm.getTick()]) == 2
        # Another tick, another batch.
        operator.cancel()
        probe.nextFrame()
        operator.execute("stateful", Operator.Finished)
        assert len(queue.get_stack()) == 2 and queue.get_cursor() == 1


def test_a_measured_operator_reports_its_time(scene, monkeypatch):
    reported = []
    host = types.SimpleNamespace(message=lambda text, level: reported.append((text, level)))
    monkeypatch.setattr(operator, "host", host)

    class Measured(Stateful):
        name = "measured"
        is_measured = True

    with operator.registered(Measured):
        operator.execute("measured", Operator.Finished)
    op = operator.last_operator()
    assert op.end_time >= op.start_time > 0.0
    assert reported == [("Time taken for op 'measured': %.2f ms" % ((op.end_time - op.start_time) * 1000.0),
                         tm.logging.kInfo)]


def test_a_report_reaches_the_log_and_shows_as_the_tooltip_for_two_seconds():
    probe.startCapture()
    try:
        SetMass.report("Mass set on 3 markers")
        Operator.report("Heavier than the ground allows", operator.WARNING)
        Operator.report("Only in the debug log", operator.DEBUG)
    finally:
        log = probe.stopCapture()
    assert "[Host] [info] Mass set on 3 markers" in log
    assert "[Host] [warning] Heavier than the ground allows" in log
    text, expiry = _["timed_tooltip"]
    assert text == "Only in the debug log" and expiry == pytest.approx(time.time() + 2.0, abs=0.5)
    events.on_pre_render()
    assert _["tooltip"] == "Only in the debug log"
    with pytest.raises(AssertionError, match="^3 was not of type str$"):
        Operator.report(3)


def test_the_context_is_the_current_scene_its_active_viewport_and_camera(scene):
    viewport = tm.scene.getDefault(tm.types.Default.kViewport1)
    camera = viewport["camera"]
    assert tm.registry.valid(camera)
    context = operator.get_context()
    assert (context.scene, context.viewport, context.camera) == (scene, tm.registry.null, tm.registry.null)
    scene["activeViewport"] = viewport
    context = operator.get_context()
    assert (context.scene, context.viewport, context.camera) == (scene, viewport, camera)


class DragMass(Operator):
    """Drags the box's mass left and right; a right click puts it back."""

    name = "dragMass"
    is_undoable = True
    affects = ["properties"]
    options = [operator.StringOption("marker", required=True), operator.ScalarOption("sensitivity", 0.1)]

    def execute(self, context):
        self.hooks = []
        self.entity = tm.scene.findByName(self.parse_options()["marker"])
        self.start = self.entity["mass"]
        self.end = self.start
        return self.RunningModal

    def on_press(self, context, event):
        self.hooks.append("press")
        if event.type == "RIGHTMOUSE":
            return self.Cancelled
        self.x = event.mousePosition[0]
        return self.RunningModal

    def on_drag_begin(self, context, event):
        self.hooks.append("drag_begin")
        self.on_drag(context, event)

    def on_drag(self, context, event):
        self.hooks.append("drag")
        self.end = self.start + (event.mousePosition[0] - self.x) * self.parse_options()["sensitivity"]
        HOST.setScalar(self.entity, "mass", self.end, False)

    def on_drag_end(self, context, event):
        self.hooks.append("drag_end")

    def on_release(self, context, event):
        self.hooks.append("release")
        return self.Finished

    def on_finished(self, context):
        self.hooks.append("finished")

    def on_cancelled(self, context):
        self.hooks.append("cancelled")
        HOST.setScalar(self.entity, "mass", self.start, False)

    def undo(self):
        HOST.setScalar(self.entity, "mass", self.start, True)

    def redo(self):
        HOST.setScalar(self.entity, "mass", self.end, True)


BUTTON_INDEX = {"LEFTMOUSE": 0, "RIGHTMOUSE": 1, "MIDDLEMOUSE": 2}


def mouse(io, kind, x, y=0, value="PRESS"):
    """Moves Dear ImGui's mouse as the mouse device does, then delivers the window event."""
    if kind == "MOUSEMOVE":
        move_to(io, x, y)
        value = "NOTHING"
    elif value == "PRESS":
        press(io, BUTTON_INDEX[kind], x, y)
    else:
        release(io, BUTTON_INDEX[kind])
    deliver(window_event(kind, value, "MOUSE", mousePosition=(x, y)))


@pytest.fixture
def dragging(marker, imgui_io, catalogue):
    """The box's mass being dragged."""
    with operator.registered(DragMass):
        operator.execute("dragMass", str(marker))
        yield operator.active()


def test_a_modal_drag_finishes_on_release_as_one_undo_step(scene, marker, imgui_io, dragging, framework):
    mouse(imgui_io, "LEFTMOUSE", 100)
    mouse(imgui_io, "MOUSEMOVE", 101)  # within the threshold: no drag yet
    mouse(imgui_io, "MOUSEMOVE", 130)
    assert marker["mass"] == pytest.approx(4.0)
    mouse(imgui_io, "MOUSEMOVE", 150)
    mouse(imgui_io, "LEFTMOUSE", 150, value="RELEASE")
    assert dragging.hooks == ["press", "drag_begin", "drag", "drag", "drag_end", "release", "finished"]
    assert operator.active() is None and marker["mass"] == pytest.approx(6.0)
    # Once when it started, once when it finished.
    assert framework == ["properties", "properties"]
    queue = undo.get_queue(scene)
    assert queue.undo() == ["dragMass"] and marker["mass"] == 1.0
    assert queue.redo() == ["Drag Mass"] and marker["mass"] == pytest.approx(6.0)


def test_a_modal_drag_cancelled_by_a_right_click_puts_the_scene_back(scene, marker, imgui_io, dragging):
    mouse(imgui_io, "LEFTMOUSE", 100)
    mouse(imgui_io, "MOUSEMOVE", 200)
    assert marker["mass"] == pytest.approx(11.0)
    mouse(imgui_io, "RIGHTMOUSE", 200)
    assert dragging.hooks[-2:] == ["press", "cancelled"]
    assert operator.active() is None and marker["mass"] == 1.0
    assert not undo.get_queue(scene).get_stack()


def test_a_click_without_moving_calls_no_drag_hook(scene, imgui_io, dragging):
    mouse(imgui_io, "LEFTMOUSE", 100)
    mouse(imgui_io, "LEFTMOUSE", 100, value="RELEASE")
    assert dragging.hooks == ["press", "release", "finished"]


def test_the_default_modal_handling(scene, imgui_io):
    class Defaults(Operator):
        name = "defaults"

        def execute(self, context):
            return self.RunningModal

    with operator.registered(Defaults):
        operator.execute("defaults")
        op = operator.active()
        # A press passes through: the operator stays active.
        operator.immediate_modal(window_event("LEFTMOUSE", device="MOUSE"))
        assert operator.active() is op and op.is_pressed
        ticked = []
        op.on_tick = lambda context, event: ticked.append(event.type)
        probe.nextFrame()
        assert ticked == ["TICK"]
        # The wheel finishes it.
        operator.immediate_modal(window_event("WHEELUPMOUSE", device="MOUSE"))
        assert operator.active() is None


def test_while_the_interface_wants_the_mouse_only_a_global_operator_hears(scene, imgui_io, dragging):
    imgui_io.WantCaptureMouse = True
    mouse(imgui_io, "LEFTMOUSE", 100)
    assert dragging.hooks == []
    DragMass.is_global = True
    try:
        mouse(imgui_io, "LEFTMOUSE", 100)
    finally:
        DragMass.is_global = False
    assert dragging.hooks == ["press"]


def test_an_exception_in_modal_cancels(scene, imgui_io, dragging, stderr):
    def broken(context, event):
        raise ValueError("modal broke")

    dragging.on_press = broken
    mouse(imgui_io, "LEFTMOUSE", 100)
    assert "ValueError: modal broke" in stderr.getvalue()
    assert dragging.hooks == ["cancelled"] and operator.active() is None


def test_a_second_modal_operator_cancels_the_first_and_a_transient_one_hands_it_back(marker, imgui_io,
                                                                                       dragging):
    class Peek(DragMass):
        name = "peek"
        is_transient = True

    with operator.registered(Peek):
        operator.execute("peek", str(marker))
        peek = operator.active()
        assert peek is not dragging and dragging.hooks == ["cancelled"]
        assert _["interrupted_modal"] is dragging
        mouse(imgui_io, "LEFTMOUSE", 100)
        mouse(imgui_io, "LEFTMOUSE", 100, value="RELEASE")
        assert peek.hooks[-1] == "finished"
    assert operator.active() is dragging and dragging.hooks == ["cancelled"]


def test_cancel_and_finish_end_the_modal_operator_with_its_own_context(scene, marker, imgui_io, dragging):
    context = dragging.context
    seen = []
    dragging.on_cancelled = seen.append
    operator.cancel()
    assert seen == [context] and operator.active() is None
    operator.execute("dragMass", str(marker))
    finishing = operator.active()
    finishing.on_finished = seen.append
    operator.finish()
    assert seen == [context, finishing.context] and operator.active() is None
    assert undo.get_queue(scene).get_batch()[tm.getTick()] == [finishing]


def test_a_persistent_operator_gets_no_hook_but_ends(scene, marker, imgui_io, dragging):
    DragMass.is_persistent = True
    try:
        operator.cancel()
        operator.execute("dragMass", str(marker))
        operator.finish()
    finally:
        DragMass.is_persistent = False
    assert dragging.hooks == [] and operator.active() is None
    assert not undo.get_queue(scene).get_stack()


def test_a_modal_operator_run_without_undo_is_not_committed(scene, marker, imgui_io, dragging):
    operator.cancel()
    operator.execute("dragMass", str(marker), undoable=False)
    mouse(imgui_io, "LEFTMOUSE", 100)
    mouse(imgui_io, "LEFTMOUSE", 100, value="RELEASE")
    operator.execute("dragMass", str(marker), undoable=False)
    operator.finish()
    assert not undo.get_queue(scene).get_stack()


@contextlib.contextmanager
def renderer():
    """The renderer started on a headless OpenGL context."""
    error = probe.startRenderer(64, 64)
    if error == "no device":
        pytest.skip("No EGL device")
    assert error == ""
    try:
        yield
    finally:
        probe.stopRenderer()


def test_an_operator_run_while_rendering_runs_after_the_frame(scene):
    order = []

    class Record(Operator):
        name = "recordText"
        options = [operator.StringOption("text")]

        def execute(self, context):
            text = self.parse_options()["text"]
            order.append(text)
            if text == "first":
                operator.execute("recordText", "nested")
            return self.Finished

    # A frame as a host drives the library, not from inside a script.
    with operator.registered(Record), renderer(), context_state():
        probe.renderBegin()
        assert int(tm.context().state) == int(tm.kRendering)
        operator.execute("recordText", "first")
        operator.execute("recordText", text="second")
        order.append("drawn")
        probe.renderEnd()
        # Run by the frame's post-render flush, in request order; the nested
        # call is not queued again.
        assert order == ["drawn", "first", "nested", "second"]
        assert int(tm.context().state) == int(tm.kIdle)
        # Inside a script it runs at once.
        with context_state(tm.kExecutingScript, tm.kRendering):
            operator.execute("recordText", "in a script")
            assert order[-1] == "in a script"


def test_the_modal_feed_is_deferred_while_rendering(scene, imgui_io, dragging):
    with context_state(tm.kRendering):
        operator.modal(window_event("LEFTMOUSE", device="MOUSE", mousePosition=(0, 0)))
        assert dragging.hooks == []
        probe.emit("postRender")
    assert dragging.hooks == ["press"]


OPERATOR_MODULE = '''
import tumbrac as tm
from tumbra import operator

g_runs = []


class Reloaded(operator.Operator):
    name = "reloaded"

    def execute(self, context):
        g_runs.append({version!r})
        return self.Finished


def register():
    operator.register(Reloaded)


def unregister():
    operator.unregister(Reloaded)
'''


def test_with_hot_reload_a_changed_operator_module_is_reloaded_before_it_runs(tmp_path, monkeypatch, caplog):
    monkeypatch.setenv("TUMBRA_PYTHON_HOTRELOAD", "1")
    monkeypatch.syspath_prepend(str(tmp_path))
    source = tmp_path / "reloaded_operator.py"
    source.write_text(OPERATOR_MODULE.format(version="first"))
    import reloaded_operator

    try:
        reloaded_operator.register()
        operator.execute("reloaded")
        assert operator.g_registered_operator_timestamps["Reloaded"] == os.path.getmtime(source)
        source.write_text(OPERATOR_MODULE.format(version="second"))
        later = os.path.getmtime(source) + 10
        os.utime(source, (later, later))
        with caplog.at_level(logging.WARNING, logger="shared"):
            operator.execute("reloaded")
        assert caplog.messages == ["Reloaded has been modified and was reloaded"]
        # The module's "g_" globals survive the reload.
        assert sys.modules["reloaded_operator"].g_runs == ["first", "second"]
        assert operator.find("reloaded").__module__ == "reloaded_operator"
        operator.execute("reloaded")
        assert len(caplog.messages) == 1
    finally:
        sys.modules["reloaded_operator"].unregister()
        del sys.modules["reloaded_operator"]
