"""Event wiring of the script layer. Stand-in until the handler lists are
published: nothing is installed and a tick does nothing."""


def install():
    pass


def on_tick():
    pass
