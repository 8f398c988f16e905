"""Stand-ins for the operators that "hotkeys.json" and "menu.json" name,
registered for a test: each records its executions in `RUNS`."""

import contextlib

import pytest
from tumbra import disk, operator

RUNS = []


def named_operators():
    """Every operator name of the two files, in file order, once."""
    names = [name for bindings in disk.hotkeys.values() for name in bindings]
    names += [entry["operator"] for menu in disk.menu["items"] for entry in menu["items"] if entry["operator"]]
    return list(dict.fromkeys(names))


class Recording(operator.Operator):
    def execute(self, context):
        RUNS.append(self.name)
        return self.Finished


@contextlib.contextmanager
def unregistered(*names):
    """The catalogue's own operators of these names unregistered for the block."""
    own = [operator.find(name) for name in names if operator.find(name) is not None]
    for cls in own:
        operator.unregister(cls)
    try:
        yield
    finally:
        for cls in own:
            operator.register(cls)


def without_catalogue():
    """The catalogue's own operators of the two files unregistered for the block."""
    return unregistered(*named_operators())


@contextlib.contextmanager
def standing_in(*classes):
    """The classes registered for the block in place of the catalogue's operators of their names."""
    with unregistered(*(cls.name for cls in classes)), operator.registered(*classes):
        yield


@pytest.fixture
def catalogue():
    """Name to the stand-in class registered under it, in place of the catalogue's own."""
    classes = {name: type(name, (Recording,), {"name": name}) for name in named_operators()}
    RUNS.clear()
    with standing_in(*classes.values()):
        yield classes
