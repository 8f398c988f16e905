"""The panel tree. Stand-in until it is built: no panel is registered, so
none is found, captures an event, saves or updates."""

from tumbra import _
from tumbra.types import kStatus


def save_all():
    pass


def request_global_update(state=True):
    pass


def find(name):
    """The panel registered under a name or path; KeyError when there is none."""
    raise KeyError(name)


def notify(*panels):
    pass


def capturing_panel(event):
    """Whether a panel captures a window event."""
    return False


def currently_focused():
    return _["window"]["currently_focused"]


def currently_hovered():
    return _["window"]["currently_hovered"]


def recalculate(size=None):
    pass


def on_option_set(key):
    pass


def add_viewport_message(msg, hotkey, timeout=5.0, channel=kStatus):
    pass
