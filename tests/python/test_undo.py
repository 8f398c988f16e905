"""tumbra.undo: one queue per scene of finished undoable operators, batched by tick."""

import io
import sys

import pytest
import tumbra_testing as probe
import tumbrac as tm
from current_scene import scene  # noqa: F401 (a fixture)
from tumbra import layout, operator, undo


class Step(operator.Operator):
    """Records what the queue calls on it into a shared journal."""

    name = "step"

    def __init__(self, tag, journal, affects=()):
        super().__init__()
        self.tag = tag
        self.journal = journal
        self.affects = list(affects)
        self.label = "Step " + tag

    def undo(self):
        self.journal.append(("undo", self.tag))

    def redo(self):
        self.journal.append(("redo", self.tag))

    def on_destroyed(self):
        self.journal.append(("destroyed", self.tag))


@pytest.fixture
def queue(scene):
    """The queue of the current scene."""
    yield undo.get_queue(scene)
    undo.g_queues.pop(scene, None)


@pytest.fixture
def journal():
    return []


def commit(queue, journal, tags, batch=None):
    for tag in tags:
        queue.commit(Step(tag, journal), batch)


def test_a_batch_of_one_tick_is_undone_in_reverse_and_redone_in_order(queue, journal, monkeypatch):
    notified = []
    monkeypatch.setattr(layout, "notify", lambda *panels: notified.append(panels))
    for tag in "abc":
        queue.commit(Step(tag, journal, affects=["history", tag]))
    assert list(queue.get_stack()) == [tm.getTick()] and queue.get_cursor() == 0
    assert queue.undo() == ["step"] * 3
    assert journal == [("undo", "c"), ("undo", "b"), ("undo", "a")]
    assert notified == [("history", "c"), ("history", "b"), ("history", "a")]
    assert (queue.get_cursor(), queue.can_undo(), queue.can_redo()) == (-1, False, True)
    assert queue.redo() == ["Step a", "Step b", "Step c"]
    assert journal[3:] == [("redo", "a"), ("redo", "b"), ("redo", "c")]
    assert (queue.get_cursor(), queue.can_undo(), queue.can_redo()) == (0, True, False)


def test_batches_follow_the_tick(queue, journal):
    probe.nextFrame()  # tick 0 would read as no batch given
    commit(queue, journal, "a")
    probe.nextFrame()
    commit(queue, journal, "bc")
    assert len(queue.get_stack()) == 2 and queue.last_index() == 1
    assert [op.tag for op in queue.get_batch()[tm.getTick()]] == ["b", "c"]
    # A batch named explicitly joins that batch.
    commit(queue, journal, "d", batch=tm.getTick() - 1)
    assert [op.tag for op in queue.get_batch()[tm.getTick() - 1]] == ["a", "d"]


def test_a_commit_after_undos_destroys_the_undone_batches(queue, journal):
    for key, tags in enumerate(["a", "bc", "de"], start=1):
        commit(queue, journal, tags, batch=key)
    queue.undo()
    queue.undo()
    journal.clear()
    commit(queue, journal, "f", batch=9)
    # Newest batch first, each batch's operators in commit order.
    assert journal == [("destroyed", "d"), ("destroyed", "e"), ("destroyed", "b"), ("destroyed", "c")]
    assert list(queue.get_stack()) == [1, 9] and queue.get_cursor() == 1
    assert sorted(queue.get_batch()) == [1, 9]


def test_the_queue_keeps_at_most_257_batches(queue, journal):
    for key in range(1, 258):
        commit(queue, journal, "x", batch=key)
    assert len(queue.get_stack()) == 257 and queue.get_cursor() == 256
    commit(queue, journal, "y", batch=300)
    assert len(queue.get_stack()) == 257 and queue.get_stack()[0] == 2 and queue.get_cursor() == 256
    assert 1 not in queue.get_batch() and ("destroyed", "x") not in journal
    while queue.can_undo():
        queue.undo()
    commit(queue, journal, "z", batch=400)
    assert list(queue.get_stack()) == [400] and queue.get_cursor() == 0


def test_nothing_to_undo_or_redo_changes_nothing(queue, journal):
    assert queue.undo() == [] and queue.redo() == []
    commit(queue, journal, "a", batch=1)
    assert queue.redo() == [] and queue.get_cursor() == 0 and journal == []


def test_an_operator_whose_undo_raises_is_printed_and_left_out(queue, journal, monkeypatch):
    stderr = io.StringIO()
    monkeypatch.setattr(sys, "stderr", stderr)
    commit(queue, journal, "ab", batch=1)
    broken = queue.get_batch()[1][1]

    def fail():
        raise RuntimeError("cannot undo b")

    broken.undo = fail
    assert queue.undo() == ["step"] and journal == [("undo", "a")]
    assert "RuntimeError: cannot undo b" in stderr.getvalue()
    assert queue.get_cursor() == -1 and not queue.IS_UNDOING


def test_operators_run_by_an_undo_commit_nothing(queue, journal):
    class Inner(operator.Operator):
        name = "innerOfUndo"
        is_undoable = True

    class Outer(Step):
        def undo(self):
            operator.execute("innerOfUndo")
            queue.commit(Step("during undo", journal), 7)

    queue.commit(Outer("outer", journal), 1)
    with operator.registered(Inner):
        queue.undo()
    assert list(queue.get_stack()) == [1] and list(queue.get_batch()) == [1]
    assert operator.last_operator().name == "innerOfUndo"


def test_queues_per_scene(journal):
    scene = tm.scene.create(tm.kSolver, "doomed")
    queue = undo.get_queue(scene)
    assert undo.get_queue(int(scene)) is queue and undo.get_queue(tm.scene.getCurrent()) is not queue
    assert repr(queue) == str(queue) == "Queue<%s>" % scene
    commit(queue, journal, "a", batch=1)
    queue.clear()
    assert (list(queue.get_stack()), queue.get_batch(), queue.get_cursor()) == ([], {}, -1)
    tm.scene.destroy(scene)
    assert undo.garbage_collect() == 1 and scene not in undo.g_queues
    assert undo.garbage_collect() == 0
