"""Hotkeys. Stand-in until they are built: nothing is bound, so no key
finds an operator."""


def install():
    pass


def find_operator(shortcut, value="PRESS", panel=None, mode=None):
    """The operator class a key string triggers in a panel and mode, or None."""
    return None
