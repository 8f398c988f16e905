"""A host interface written in Python: tumbrac.host.Interface, setInterface and getInterface."""

import gc
import os
import tempfile

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import host
from tumbrac import types as t

DEFAULT = host.getInterface()


def save_scene_natively():
    """Saves through the installed host from native code; the status and whether the file exists."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "scene.json")
        status = probe.hostSaveScene(path)
        return status, os.path.exists(path)


# The document writer keeps the first host it meets for the rest of the run:
# let it meet the library's own.
assert save_scene_natively() == (tumbrac.kSuccess, True)


@pytest.fixture
def restore_host():
    yield
    host.setInterface(DEFAULT)


class NameOnly(host.Interface):
    def getName(self):
        return "Python host"

    def saveScene(self, fname):
        raise AssertionError("never called by native code")


def test_a_subclass_defining_only_get_name(restore_host):
    python_host = NameOnly()
    host.setInterface(python_host)
    assert probe.hostName() == "Python host"
    with pytest.raises(RuntimeError) as raised:
        probe.hostPlay()
    assert str(raised.value) == "tried to call a pure virtual function"
    assert save_scene_natively() == (tumbrac.kSuccess, True)
    # Called from Python, the bound methods run the trampoline too.
    with pytest.raises(RuntimeError, match="^tried to call a pure virtual function$"):
        python_host.play()


def test_get_interface_returns_the_installed_object(restore_host):
    python_host = NameOnly()
    host.setInterface(python_host)
    assert host.getInterface() is python_host and host.getInterface() is python_host
    assert host.getInterface().getName() == "Python host"


def test_a_plain_interface_behaves_as_the_base(restore_host):
    plain = host.Interface()
    assert plain.getName() == "Core"
    camera = plain.getCamera()
    assert (camera.speed, camera.distance, camera.position) == (0.1, 70.0, t.Vector(0, 10, 0))
    assert plain.undo() is False and plain.flush() == tumbrac.kIgnored
    assert plain.getReference(4294967295, "x") == "Not implemented"
    assert plain.getIntegerOption("noSuchOption") == 0
    assert plain.getStringOption("noSuchOption", defaultValue="d") == "d"
    host.setInterface(plain)
    assert probe.hostName() == "Core" and host.getInterface() is plain


class Recording(host.Interface):
    def __init__(self, answers=None):
        super().__init__()
        self.calls = []
        self.answers = answers or {}

    def record(self, name, *args):
        self.calls.append((name, args))
        return self.answers.get(name, tumbrac.kSuccess)

    def message(self, text, level):
        self.record("message", text, level)

    def create(self, arch, name, parent):
        self.record("create", arch, name, parent)
        return t.Entity(77)

    def requestFile(self, path, existing):
        return self.record("requestFile", path, existing)

    def flush(self):
        return self.record("flush")

    def getScalar(self, entity, name):
        self.record("getScalar", entity, name)
        return 2.5

    def setPlaybackRate(self, rate):
        return self.record("setPlaybackRate", rate)


def test_arguments_and_defaults_reach_the_override(restore_host):
    recording = Recording()
    call = host.Interface  # the bound methods, as native code calls them
    call.message(recording, "hello")
    call.create(recording, tumbrac.kMarker, "box")
    assert call.setPlaybackRate(recording, hz=30) == tumbrac.kSuccess
    assert recording.calls == [
        ("message", ("hello", tumbrac.logging.kInfo)),
        ("create", (tumbrac.kMarker, "box", t.Entity(4294967295))),
        ("setPlaybackRate", (30,)),
    ]
    assert type(recording.calls[0][1][1]) is tumbrac.logging.LogLevel
    with pytest.raises(TypeError):
        call.create(recording, arch=tumbrac.kMarker)


def test_an_int_result_is_taken_for_a_status_and_a_wrong_result_fails(restore_host):
    recording = Recording({"flush": 5, "setPlaybackRate": "fast"})
    assert host.Interface.flush(recording) == tumbrac.kIgnored
    with pytest.raises(RuntimeError):
        host.Interface.setPlaybackRate(recording, 3)


@pytest.mark.parametrize("answer, result", [
    (tumbrac.kIgnored, ValueError("Cancelled")),
    (tumbrac.kFailure, RuntimeError("Unhandled error")),
    (tumbrac.kSuccess, ValueError("Cancelled")),  # success without a path
    ("/tmp/chosen.tmb", "/tmp/chosen.tmb"),
    ("", ValueError("Cancelled")),
])
def test_request_file(restore_host, answer, result):
    recording = Recording({"requestFile": answer})
    if isinstance(result, Exception):
        with pytest.raises(type(result)) as raised:
            host.Interface.requestFile(recording)
        assert str(raised.value) == str(result)
    else:
        assert host.Interface.requestFile(recording, existing=False) == result
    assert recording.calls[0][1] == ("", result != "/tmp/chosen.tmb")


def test_a_python_host_drives_frames(restore_host):
    chain = probe.buildChain()
    recording = Recording()
    host.setInterface(recording)
    for frame in range(3):
        assert probe.nextFrame() == tumbrac.kSuccess
    assert [name for name, _ in recording.calls] == ["flush"] * 3
    assert chain[1]["mass", tumbrac.kScalar] == 2.5
    assert recording.calls[-1] == ("getScalar", (chain[1], "mass"))
    assert probe.hostCreate(tumbrac.kMarker, "made") == t.Entity(77)


def test_a_raising_host_reaches_the_caller_of_the_exported_frame(restore_host):
    host.setInterface(NameOnly())  # no flush
    with pytest.raises(RuntimeError, match="tried to call a pure virtual function"):
        probe.nextFrame()


def test_dropping_every_reference_to_an_installed_host(restore_host):
    host.setInterface(Recording())
    gc.collect()
    for frame in range(3):
        assert probe.nextFrame() == tumbrac.kSuccess
    assert host.getInterface().calls[-1] == ("flush", ())
