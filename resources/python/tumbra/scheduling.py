"""Deferred work. Stand-in until the queues are built: nothing is queued and
flushing does nothing."""

kPreRender = 0
kPostRender = 1


def install():
    pass


def flush_deferred(queue_enum):
    pass
