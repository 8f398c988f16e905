"""One undo queue per scene: finished undoable operators, grouped into
batches by the application tick in which they were committed, with a cursor
at the last batch that is done."""

import collections
import traceback

import tumbrac as tm

from tumbra import layout

# Scene entity to its queue.
g_queues = {}


class Queue:
    """Batches oldest first; those after the cursor are undone and can be redone."""

    # While more batches than this are held, a commit first drops the oldest.
    MAX_SIZE = 256

    def __init__(self, scene):
        self.SCENE = scene
        self.STACK = collections.deque()  # the tick of each batch
        self.BATCH = {}  # tick to its operators in commit order
        self.IS_UNDOING = False
        self.CURSOR = -1

    def __repr__(self):
        return "Queue<%s>" % self.SCENE

    __str__ = __repr__

    def commit(self, operator, batch=None):
        """Adds a finished operator to the batch of `batch` (else of this tick),
        after discarding the undone batches."""
        if self.IS_UNDOING:
            # An operator's undo that runs other operators commits nothing.
            return
        while len(self.STACK) > self.MAX_SIZE:
            del self.BATCH[self.STACK.popleft()]
            self.CURSOR = max(self.CURSOR - 1, -1)
        while len(self.STACK) > self.CURSOR + 1:
            for discarded in self.BATCH.pop(self.STACK.pop()):
                call(discarded.on_destroyed)
        key = batch or tm.getTick()
        if key in self.BATCH:
            self.BATCH[key].append(operator)
            return
        self.CURSOR += 1
        self.STACK.append(key)
        self.BATCH[key] = [operator]

    def undo(self):
        """Undoes the batch at the cursor, last committed first; the names of
        the operators undone."""
        if self.CURSOR < 0:
            return []
        batch = self.BATCH[self.STACK[self.CURSOR]]
        self.CURSOR -= 1
        return self.replay(reversed(batch), "undo", lambda operator: operator.name)

    def redo(self):
        """Redoes the batch after the cursor in commit order; the labels of
        the operators redone."""
        if not self.can_redo():
            return []
        self.CURSOR += 1
        return self.replay(self.BATCH[self.STACK[self.CURSOR]], "redo", str)

    def replay(self, operators, method, describe):
        """Calls `method` of each operator; one that raises is left out of the result."""
        done = []
        self.IS_UNDOING = True
        try:
            for operator in operators:
                if call(getattr(operator, method)):
                    layout.notify(*operator.affects)
                    done.append(describe(operator))
        finally:
            self.IS_UNDOING = False
        return done

    def can_undo(self):
        return self.CURSOR >= 0

    def can_redo(self):
        return len(self.STACK) > self.CURSOR + 1

    def get_stack(self):
        return self.STACK

    def get_cursor(self):
        return self.CURSOR

    def get_batch(self):
        return self.BATCH

    def last_index(self):
        return len(self.STACK) - 1

    def clear(self):
        self.STACK.clear()
        self.BATCH.clear()
        self.CURSOR = -1


def call(hook):
    """Whether the hook ran without raising; its traceback is printed otherwise."""
    try:
        hook()
    except Exception:
        traceback.print_exc()
        return False
    return True


def get_queue(scene):
    """The scene's queue, made on first request."""
    # An integer names the same scene as its entity.
    scene = tm.types.Entity(scene)
    if scene not in g_queues:
        g_queues[scene] = Queue(scene)
    return g_queues[scene]


def garbage_collect():
    """Drops the queues of scenes that no longer exist; how many were dropped."""
    gone = [scene for scene in g_queues if not tm.registry.valid(scene)]
    for scene in gone:
        del g_queues[scene]
    return len(gone)
