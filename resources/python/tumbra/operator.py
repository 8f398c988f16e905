"""The operator framework. Stand-in until it is built: installing does nothing."""


def install():
    pass
