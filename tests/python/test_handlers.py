"""Engine events delivered to the handler lists of tumbrac.handlers, and note events to instruments."""

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import types as t

NAMES = [
    "attributeSet", "optionSet", "saveState", "restoreState", "evaluateStartState",
    "evaluateCurrentState", "evaluateMembers", "selectionChanged", "parseInputGeometry",
    "executeCommand", "userEvent", "rendererInitialised", "preRender", "postRender", "windowEvent",
    "viewportResized", "preExport", "manipulatorEntered", "manipulatorExited", "undoInvalidated",
    "topologyChanged", "removedUnremoved", "simulationResumed",
]


@pytest.fixture
def installed():
    """The event layer installed afresh, with a capture of the warning stream."""
    tumbrac.uninstall()
    assert tumbrac.install() is True
    probe.startCapture()
    yield tumbrac.handlers
    probe.stopCapture()
    tumbrac.uninstall()
    tumbrac.install()


def test_lists_are_published_in_order(installed):
    published = [name for name, value in vars(installed).items() if isinstance(value, list)]
    assert published == NAMES
    assert all(getattr(installed, name) == [] for name in NAMES)


def test_unknown_handler_before_install_and_after_uninstall():
    tumbrac.uninstall()
    try:
        assert tumbrac.handlers.__path__ is None
        with pytest.raises(RuntimeError) as raised:
            tumbrac.handlers.preRender
        assert str(raised.value) == (
            "Unknown handler 'preRender', have you called `tumbrac.install()`?")
        probe.startCapture()
        probe.emit("preRender")
        probe.emit("selectionChanged")
        assert probe.stopCapture() == "Tumbra: Python event handlers are null, this is a bug.\n" * 2
    finally:
        tumbrac.install()


# (list, event arguments given to the emitter, arguments each callable receives)
DELIVERIES = [
    ("optionSet", ("drawGrid",), ("drawGrid",)),
    ("saveState", (), ()),
    ("restoreState", (), ()),
    ("evaluateMembers", (7,), (t.Entity(7),)),
    ("selectionChanged", (), ()),
    ("rendererInitialised", (), ()),
    ("preRender", (), ()),
    ("postRender", (), ()),
    ("preExport", (9,), (t.Entity(9),)),
    ("manipulatorEntered", (), ()),
    ("manipulatorExited", (), ()),
    ("undoInvalidated", (), ()),
    ("topologyChanged", (), ()),
    ("removedUnremoved", (2 ** 40,), (2 ** 40,)),
    ("simulationResumed", (12, 3), (12, 3)),
]


@pytest.mark.parametrize("name, emitted, received", DELIVERIES, ids=[d[0] for d in DELIVERIES])
def test_each_event_reaches_its_list_in_order(installed, name, emitted, received):
    calls = []
    getattr(installed, name).extend([lambda *a: calls.append(("first", a)),
                                     lambda *a: calls.append(("second", a))])
    probe.emit(name, *emitted)
    assert calls == [("first", received), ("second", received)]
    assert all(type(x) is type(y) for x, y in zip(calls[0][1], received))


def test_viewport_resize_is_a_copy_of_the_event(installed):
    events = []
    installed.viewportResized.append(events.append)
    probe.emit("viewportResized", 640, 480)
    probe.emit("viewportResized", 20, 10)
    assert [(e.width, e.height) for e in events] == [(640, 480), (20, 10)]
    assert isinstance(events[0], t.ViewportResizeEvent)


def test_slice_assignment_takes_effect_rebinding_does_not(installed):
    calls = []
    installed.preRender[:] = [lambda: calls.append("in place")]
    probe.emit("preRender")
    installed.preRender = [lambda: calls.append("rebound")]
    probe.emit("preRender")
    assert calls == ["in place", "in place"]


def test_a_callable_added_during_delivery_runs_next_time(installed):
    calls = []

    def adding():
        calls.append("adding")
        installed.postRender.append(lambda: calls.append("added"))

    installed.postRender.append(adding)
    probe.emit("postRender")
    assert calls == ["adding"]


def raising():
    raise ValueError("broken callable")


def test_a_logged_list_goes_on_after_a_failure(installed):
    calls = []
    installed.preRender.extend([raising, lambda: calls.append("after")])
    probe.emit("preRender")
    assert calls == ["after"]
    assert "broken callable" in probe.stopCapture()
    probe.startCapture()


def test_a_propagating_list_stops_and_reaches_the_emitter(installed):
    calls = []
    installed.selectionChanged.extend([raising, lambda: calls.append("after")])
    scene = probe.defaultEntity(t.Default.kScene)
    with pytest.raises(ValueError, match="broken callable"):
        probe.select(scene)
    assert calls == []
    # The exported entry point forwards it as it is.
    with pytest.raises(ValueError, match="broken callable"):
        probe.exportedSelect(scene)


def test_note_events_reach_the_registered_instrument(installed):
    assert probe.addRecordingInstrument("recorder") == tumbrac.kSuccess
    note = probe.defaultEntity(t.Default.kPerspectiveCamera)  # any live entity
    was_initialised = probe.isInitialised(note)
    steps = [
        (t.NoteEventType.kNoteOn, ["noteSetup recorder", "noteOn recorder"]),
        (t.NoteEventType.kNoteOn, ["noteOn recorder"]),
        (t.NoteEventType.kValueChange, ["valueChange recorder"]),
        (t.NoteEventType.kNoteOff, ["noteOff recorder"]),
        (t.NoteEventType.kInstrumentReset, ["reset recorder"]),
    ]
    assert not was_initialised
    for step, (kind, calls) in enumerate(steps):
        probe.emitInstrument(int(kind), "recorder", note)
        assert probe.instrumentCalls() == calls, step
    assert probe.isInitialised(note)


def test_instrument_name_rules(installed):
    probe.addRecordingInstrument("rules")
    probe.emitInstrument(1, "", 5)
    assert probe.stopCapture() == "" and probe.instrumentCalls() == []
    probe.startCapture()
    probe.emitInstrument(1, "nobody", 5)
    assert probe.stopCapture() == "Unrecognised instrument name: nobody\n"
    probe.startCapture()
    with pytest.raises(RuntimeError, match="^Unsupported instrument type$"):
        probe.emitInstrument(9, "rules", 5)
    assert probe.instrumentCalls() == []
