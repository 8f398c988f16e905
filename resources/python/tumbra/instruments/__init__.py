"""The script instruments. Stand-in until they are built: nothing is
registered."""


def install():
    pass


def uninstall():
    pass
