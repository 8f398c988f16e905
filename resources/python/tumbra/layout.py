"""The panel tree. Stand-in until it is built: there are no panels to save
or update."""


def save_all():
    pass


def request_global_update(state=True):
    pass
