"""Deferred work: calls requested while the engine is busy (rendering,
evaluating, handling an event) wait in a queue until a safe point of the
frame. The pre-render queue is flushed when rendering begins, the post-render
queue when it ends and after every script execution."""

import enum
import functools
import queue
import traceback

import tumbrac as tm


class Queue(enum.IntEnum):
    kPreRender = 0
    kPostRender = 1


kPreRender = Queue.kPreRender
kPostRender = Queue.kPostRender

# Queue to its entries (function, positional arguments, keyword arguments),
# oldest first; empty until install().
g_deferred = {}
# The queue being flushed, or None.
g_flushing_queue = None


def install():
    for which in Queue:
        g_deferred[which] = queue.SimpleQueue()


def execute_deferred(func, args, kwargs):
    """Calls func; an exception is printed and goes no further."""
    try:
        func(*(args or ()), **(kwargs or {}))
    except Exception:
        traceback.print_exc()


def defer(func, args=None, kwargs=None, queue=kPreRender):
    """Runs the call at once inside a script or while idle, else queues it."""
    state = int(tm.context().state)
    if state & int(tm.kExecutingScript) or state == int(tm.kIdle):
        execute_deferred(func, args, kwargs)
    else:
        g_deferred[queue].put_nowait((func, args, kwargs))


def deferred(queue_enum):
    """A decorator: the function runs at once while its queue is being flushed
    (a deferred call making another is not deferred again), else through
    `defer`. The wrapper returns nothing."""

    def decorator(func):
        @functools.wraps(func)
        def wrapper(*args, **kwargs):
            if g_flushing_queue == queue_enum:
                func(*args, **kwargs)
            else:
                defer(func, args, kwargs, queue_enum)

        return wrapper

    return decorator


def flush_deferred(queue_enum):
    """Runs the queue's entries in order, also those added meanwhile."""
    global g_flushing_queue
    pending = g_deferred[queue_enum]
    g_flushing_queue = queue_enum
    try:
        while not pending.empty():
            execute_deferred(*pending.get_nowait())
    finally:
        g_flushing_queue = None
