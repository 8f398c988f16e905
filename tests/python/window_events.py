"""Window events as the input devices make them, handed to the callables of
the handler list "windowEvent" as the native delivery does. The events are
plain records with the fields the script package reads (test_hid.py injects
real ones through `tumbrac.hid`)."""

import types

import tumbrac as tm


def window_event(type, value="PRESS", device="KEYBOARD", **fields):
    """A window event; `shift`, `alt`, `ctrl` and `super` are False unless given."""
    flags = {flag: False for flag in ("shift", "alt", "ctrl", "super")}
    flags.update(fields)
    return types.SimpleNamespace(type=type, value=value, device=device, **flags)


def deliver(event):
    for handler in tm.handlers.windowEvent:
        handler(event)
