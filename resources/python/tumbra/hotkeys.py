"""Hotkeys. Stand-in until they are built: installing does nothing."""


def install():
    pass
