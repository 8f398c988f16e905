"""tumbra.scheduling: work requested while the engine is busy waits for a safe point of the frame."""

import io
import sys

import pytest
import tumbra_testing as probe
import tumbrac as tm
from engine_state import context_state
from tumbra import scheduling
from tumbra.scheduling import kPostRender, kPreRender


@pytest.fixture
def rendering():
    with context_state(tm.kRendering):
        yield


def test_work_requested_while_rendering_runs_after_the_frame_in_order(rendering):
    done = []

    def record(text, suffix=""):
        done.append(text + suffix)

    scheduling.defer(record, ("first",), queue=kPostRender)
    scheduling.defer(record, ("sec",), {"suffix": "ond"}, queue=kPostRender)
    scheduling.defer(record, ("before drawing",))
    assert done == []
    # The engine's own render events, delivered to the handler lists.
    probe.emit("preRender")
    assert done == ["before drawing"]
    probe.emit("postRender")
    assert done == ["before drawing", "first", "second"]
    probe.emit("postRender")
    assert len(done) == 3


# (context state bits, whether a request runs at once)
DEFERRAL = [
    ((), True),
    ((tm.kExecutingScript,), True),
    ((tm.kExecutingScript, tm.kRendering), True),
    ((tm.kRendering,), False),
    ((tm.kEvaluating,), False),
    ((tm.kHandlingEvent,), False),
    ((tm.kSimulating, tm.kEvaluating), False),
]


@pytest.mark.parametrize("bits, at_once", DEFERRAL, ids=[str([b.name for b in d[0]]) for d in DEFERRAL])
def test_the_context_state_decides_between_now_and_later(bits, at_once):
    done = []
    with context_state(*bits):
        scheduling.defer(done.append, (1,), queue=kPostRender)
        assert done == ([1] if at_once else [])
        scheduling.flush_deferred(kPostRender)
    assert done == [1]


def test_a_state_of_several_bits_reads_as_a_plain_integer():
    with context_state(tm.kExecutingScript, tm.kRendering):
        state = tm.context().state
        assert type(state) is int and state == 12
    with context_state(tm.kRendering):
        assert tm.context().state is tm.kRendering


def test_a_deferred_function_called_during_its_own_flush_runs_at_once(rendering):
    done = []

    @scheduling.deferred(kPostRender)
    def record(text):
        done.append(text)
        return "ignored"

    @scheduling.deferred(kPostRender)
    def outer():
        done.append("outer")
        record("inner")

    assert outer() is None and record("later") is None
    assert done == []
    scheduling.flush_deferred(kPostRender)
    # Queued again, "inner" would come after "later".
    assert done == ["outer", "inner", "later"]
    # Another queue being flushed does not count.
    scheduling.defer(lambda: record("from the pre-render queue"))
    scheduling.flush_deferred(kPreRender)
    assert done[-1] == "later"
    scheduling.flush_deferred(kPostRender)
    assert done[-1] == "from the pre-render queue"


def test_work_added_while_flushing_runs_in_the_same_flush(rendering):
    done = []

    def adding():
        done.append("adding")
        scheduling.defer(done.append, ("added",), queue=kPostRender)

    scheduling.defer(adding, queue=kPostRender)
    scheduling.flush_deferred(kPostRender)
    assert done == ["adding", "added"]
    assert scheduling.g_flushing_queue is None


def test_a_failing_call_is_printed_and_the_next_one_runs(rendering, monkeypatch):
    monkeypatch.setattr(sys, "stderr", io.StringIO())
    done = []

    def broken():
        raise ValueError("deferred call broke")

    scheduling.defer(broken, queue=kPostRender)
    scheduling.defer(done.append, ("after",), queue=kPostRender)
    scheduling.flush_deferred(kPostRender)
    assert done == ["after"]
    printed = sys.stderr.getvalue()
    assert "Traceback" in printed and "ValueError: deferred call broke" in printed


def test_the_queues_and_their_values():
    assert (int(kPreRender), int(kPostRender)) == (0, 1)
    assert scheduling.Queue.kPostRender is kPostRender
    assert set(scheduling.g_deferred) == {kPreRender, kPostRender}
