"""The runs of operators, such as "playbackOptions" and "setAttr" that the script widgets' edits
run: `RUNS` records the keyword options of each, in order."""

import pytest
import tumbrac as tm
from tumbra import operator, undo

RUNS = []
host = tm.host.getInterface()


@pytest.fixture
def undo_queue(scene, monkeypatch):
    """The scene's undo queue; the host's playback range is put back after."""
    before = list(host.getPlaybackRange())
    RUNS.clear()
    run = operator.immediate_execute

    def recorded(name, *args, **kwargs):
        RUNS.append(dict(kwargs))
        return run(name, *args, **kwargs)

    monkeypatch.setattr(operator, "immediate_execute", recorded)
    assert operator.find("playbackOptions") and operator.find("setAttr")
    yield undo.get_queue(scene)
    undo.g_queues.pop(scene, None)
    host.setPlaybackRange(*before)
