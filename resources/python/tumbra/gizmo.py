"""The viewport tools. Stand-in until they are built: installing does nothing."""


def install():
    pass
