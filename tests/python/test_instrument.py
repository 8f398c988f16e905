"""tumbrac.instrument: Python instruments, their registration by name and their note events."""

import sys

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import instrument, scene
from tumbrac import types as t
from tumbrac.instrument import Instrument

import tumbra.instruments

OPERATIONS = ["noteSetup", "noteTeardown", "noteOn", "noteOff", "valueChange", "reset"]


class OnlyNoteOn(Instrument):
    """Overrides one operation and records the events it gets."""

    def __init__(self):
        super().__init__()
        self.events = []

    def noteOn(self, event):
        self.events.append(event)
        return tumbrac.kSuccess


class Everything(Instrument):
    """Overrides all six and records which ran, in order."""

    def __init__(self):
        super().__init__()
        self.calls = []

    def _record(self, name, event):
        self.calls.append((name, event.type, event.instrumentName))
        return tumbrac.kSuccess

    def noteSetup(self, event):
        return self._record("noteSetup", event)

    def noteTeardown(self, event):
        return self._record("noteTeardown", event)

    def noteOn(self, event):
        return self._record("noteOn", event)

    def noteOff(self, event):
        return self._record("noteOff", event)

    def valueChange(self, event):
        return self._record("valueChange", event)

    def reset(self, event):
        return self._record("reset", event)


@pytest.fixture(scope="module", autouse=True)
def no_script_instruments():
    """The module's registry on its own: the script instruments, registered at start-up, are
    out of the way for these tests."""
    tumbra.instruments.uninstall()
    yield
    tumbra.instruments.install()


@pytest.fixture
def registered():
    """Names registered by a test, unregistered afterwards."""
    names = []
    yield names
    for name in names:
        if instrument.find(name) is not None:
            instrument.unregister(name)
    assert instrument.ls() == []


def register(names, name, obj):
    assert instrument.register(name, obj) == tumbrac.kSuccess
    names.append(name)
    return obj


def test_module_layout():
    names = [name for name, value in vars(instrument).items() if callable(value)]
    assert names == ["Instrument", "ls", "find", "register", "unregister"]
    assert instrument.__doc__ is None or instrument.__doc__ == ""
    assert instrument.ls.__doc__ == "Return all registered instruments"
    assert instrument.find.__doc__ == "Return instrument registered as `name` if any"
    assert instrument.register.__doc__ == "Register instrument by `name`"
    assert instrument.unregister.__doc__ == "Remove registered instrument by `name`"
    assert Instrument.__init__.__doc__ == "Constructor"


def test_a_plain_instrument_ignores_everything_and_can_be_registered(registered):
    plain = Instrument()
    assert (plain.name, plain.icon) == ("", -1)
    event = probe.instrumentEvent("plain")
    assert [getattr(plain, op)(event) for op in OPERATIONS] == [tumbrac.kIgnored] * 6
    register(registered, "plain", plain)
    assert [probe.callInstrument("plain", op) for op in OPERATIONS] == [tumbrac.kIgnored] * 6
    plain.name, plain.icon = "renamed", 7
    assert (instrument.find("plain").name, instrument.find("plain").icon) == ("renamed", 7)


def test_only_the_overridden_operation_reaches_python(registered):
    only = register(registered, "only", OnlyNoteOn())
    statuses = {op: probe.callInstrument("only", op) for op in OPERATIONS}
    assert statuses == {op: tumbrac.kSuccess if op == "noteOn" else tumbrac.kIgnored
                        for op in OPERATIONS}
    assert len(only.events) == 1 and only.events[0].instrumentName == "only"


def test_the_base_methods_do_not_call_back_into_an_override(registered):
    class CallsBase(Instrument):
        def noteOff(self, event):
            self.seen = super().noteOff(event)
            return tumbrac.kSuccess

    calls = register(registered, "base", CallsBase())
    assert probe.callInstrument("base", "noteOff") == tumbrac.kSuccess
    assert calls.seen == tumbrac.kIgnored
    assert calls.noteOff(probe.instrumentEvent("x")) == tumbrac.kSuccess  # Python's own method


def test_an_override_answering_no_status_fails_to_its_caller(registered):
    class Careless(Instrument):
        def reset(self, event):
            return "done"

        def noteOn(self, event):
            return 0  # the value of kSuccess

    register(registered, "careless", Careless())
    with pytest.raises(RuntimeError, match=r"^Instrument\.reset returned 'done', not a Status$"):
        probe.callInstrument("careless", "reset")
    assert probe.callInstrument("careless", "noteOn") == tumbrac.kSuccess


def test_register_find_unregister_and_their_key_errors(registered):
    assert instrument.ls() == [] and instrument.find("a") is None
    b, a = register(registered, "b", OnlyNoteOn()), register(registered, "a", Everything())
    assert instrument.ls() == [a, b]
    assert instrument.find("a") is a and instrument.find("b") is b

    with pytest.raises(KeyError) as raised:
        instrument.register("a", Instrument())
    assert raised.value.args == ("a already registered",)
    assert instrument.find("a") is a and instrument.ls() == [a, b]

    assert instrument.unregister("a") == tumbrac.kSuccess
    assert instrument.find("a") is None and instrument.ls() == [b]
    with pytest.raises(KeyError) as raised:
        instrument.unregister("a")
    assert raised.value.args == ("a not registered",)

    other = register(registered, "a", Instrument())
    assert instrument.find("a") is other


def test_refused_registrations_change_nothing(registered):
    for obj in (object(), None, 5, "a"):
        with pytest.raises(TypeError):
            instrument.register("x", obj)
    with pytest.raises(TypeError):
        instrument.register(name="x", object=Instrument())
    with pytest.raises(TypeError):
        instrument.find(name="x")
    assert instrument.ls() == [] and instrument.find("x") is None
    # A name the native registry holds already is not taken over.
    assert probe.addRecordingInstrument("native") == tumbrac.kSuccess
    probe.startCapture()
    assert instrument.register("native", Instrument()) == tumbrac.kFailure
    assert "native" in probe.stopCapture()
    assert instrument.find("native") is None
    with pytest.raises(KeyError):
        instrument.unregister("native")
    try:
        # Listed through a wrapper of its own: no Python object holds it.
        listed = instrument.ls()
        assert len(listed) == 1 and type(listed[0]) is Instrument and listed[0].name == ""
        assert probe.callInstrument("native", "noteOn") == tumbrac.kSuccess
    finally:
        probe.removeRecordingInstrument("native")
        probe.instrumentCalls()


def test_class_attributes_shadow_name_and_icon(registered):
    class Attach(OnlyNoteOn):
        name = "attach"
        icon = 12

    attach = register(registered, "attach", Attach())
    assert (attach.name, attach.icon) == ("attach", 12)
    # The native fields keep their defaults; ls still finds the object by its instrument.
    assert instrument.ls() == [attach] and instrument.ls()[0] is attach
    assert probe.callInstrument("attach", "noteOn") == tumbrac.kSuccess


@pytest.fixture
def note_clip():
    """A note sounding from frame 2 to 4 in the default simulation clip, whose instrument is
    "player"; the solver plays frames through the host interface."""
    solver = scene.getDefault(t.Default.kScene)
    assert scene.setCurrent(solver) == tumbrac.kSuccess
    player = scene.getDefault(t.Default.kInstrument)
    player["typeName"] = "player"
    note = scene.create(tumbrac.kNote, "note")
    assert scene.assign(note, scene.getDefault(t.Default.kSimulationClip)) == tumbrac.kSuccess
    note["start"], note["end"] = 2, 4
    host = tumbrac.host.getInterface()

    def play(frame):
        host.setAbsoluteFrame(frame)
        solver["currentTime"] = (frame + 0.5) / host.getPlaybackRate()
        solver["startState"]

    yield play
    player["typeName"] = ""
    scene.destroy(note)


def profiled(run):
    """The instrument operations that ran Python code while `run` ran."""
    ran = []

    def watch(frame, event, _):
        if event == "call" and frame.f_code.co_name in OPERATIONS:
            ran.append(frame.f_code.co_name)

    sys.setprofile(watch)
    try:
        run()
    finally:
        sys.setprofile(None)
    return ran


def test_notes_of_a_clip_reach_a_python_instrument(registered, note_clip):
    everything = register(registered, "player", Everything())
    for frame in range(0, 7):
        note_clip(frame)
    # Set up and started at frame 2, sounding on once per substep, stopped after frame 4.
    kinds = [name for name, _, _ in everything.calls]
    assert kinds[:2] == ["noteSetup", "noteOn"] and kinds[-1] == "noteOff", kinds
    assert len(kinds) > 4 and set(kinds[2:-1]) == {"valueChange"}, kinds
    assert {name for _, _, name in everything.calls} == {"player"}
    instrument.unregister("player")

    only = register(registered, "player", OnlyNoteOn())
    ran = profiled(lambda: [note_clip(frame) for frame in range(0, 7)])
    assert ran == ["noteOn"] and len(only.events) == 1
    assert only.events[0].type == t.NoteEventType.kNoteOn
    instrument.unregister("player")
    # Unregistered, the notes go nowhere.
    probe.startCapture()
    for frame in range(0, 7):
        note_clip(frame)
    assert "Unrecognised instrument name: player" in probe.stopCapture()
    assert len(only.events) == 1
