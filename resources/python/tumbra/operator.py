"""The operator framework. Stand-in until it is built: no operator is
registered, none is ever modal, and running one by name fails as it would
with an empty registration table."""

import enum


class Modifier(enum.IntEnum):
    """Which modifier key flips an option of an operator while it is held."""

    kNone = 0
    kControl = 1
    kAlt = 2
    kShift = 3
    kSuper = 4


def install():
    pass


def find(name):
    return None


def active():
    """The active modal operator, or None."""
    return None


def set_context_dirty():
    pass


def execute(name, *args, **kwargs):
    immediate_execute(name, *args, **kwargs)


def immediate_execute(name, *args, **kwargs):
    raise TypeError("Operator '%s' could not be found" % name)


def modal(event):
    immediate_modal(event)


def immediate_modal(event):
    pass


def cancel():
    pass


def finish():
    pass
