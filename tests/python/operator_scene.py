"""The sample character as the current scene, and running operators through the framework."""

import pytest
import tumbra_testing as probe
import tumbrac as tm
from tumbra import _, operator, undo


@pytest.fixture
def sample(monkeypatch):
    """(solver, markers parents first) of a freshly built sample character, made current; no
    modal operator, the panels notified recorded."""
    monkeypatch.setitem(operator.g_state, "modalOperator", None)
    monkeypatch.setitem(operator.g_state, "runningOperator", None)
    for key in ("interrupted_modal", "last_operator"):
        monkeypatch.setitem(_, key, None)
    before = tm.scene.getCurrent()
    solver, _ground, markers = probe.buildCharacter()
    assert markers
    assert tm.scene.setCurrent(solver) == tm.kSuccess
    probe.flushGraphs()
    yield solver, markers
    tm.scene.deselectAll()
    tm.setMode(tm.kPlaybackMode)
    tm.scene.setCurrent(before)


@pytest.fixture
def reports(monkeypatch):
    """Every message an operator reports, in order, as (text, level)."""
    said = []
    monkeypatch.setattr(operator.Operator, "report", classmethod(lambda cls, msg, level=operator.INFO:
                                                                 said.append((msg, level))))
    return said


def run(op_name, /, *args, **kwargs):
    """Executes the operator now; the instance the framework kept as the last one."""
    operator.immediate_execute(op_name, *args, **kwargs)
    return operator.last_operator()


def undo_last():
    """Undoes the current scene's last batch; the names undone."""
    return undo.get_queue(tm.scene.getCurrent()).undo()


def redo_next():
    return undo.get_queue(tm.scene.getCurrent()).redo()


class HostSpy:
    """The host interface, with the calls of `names` recorded as (name, args) and not passed on."""

    def __init__(self, host, *names):
        self.host = host
        self.calls = []
        for name in names:
            setattr(self, name, lambda *args, _name=name: self.calls.append((_name, args)))

    def __getattr__(self, name):
        return getattr(self.host, name)


@pytest.fixture
def spy_host(monkeypatch):
    """spy_host(module, *names): the module's host replaced by a HostSpy."""

    def install(module, *names):
        spy = HostSpy(module.host, *names)
        monkeypatch.setattr(module, "host", spy)
        return spy

    return install
