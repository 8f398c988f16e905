"""The script interface. Stand-in until the interface is built: nothing is
set up or drawn."""


def setup():
    pass


def draw():
    pass
