"""Stand-ins for the operators "playbackOptions" and "setAttr", which the script widgets' edits
run: the first sets the host's playback range (the keys it is given of minFrame, maxFrame,
startFrame and endFrame), the second one typed property of the given entities through the
host; both undoably, and both record each run's options in `RUNS`."""

import pytest
import tumbrac as tm
from catalogue_double import standing_in
from tumbra import operator, undo

KEYS = ("minFrame", "maxFrame", "startFrame", "endFrame")
RUNS = []
host = tm.host.getInterface()
# Property type to the host's getter and setter.
ACCESSORS = {
    tm.kScalar: ("getScalar", "setScalar"),
    tm.kInteger: ("getInteger", "setInteger"),
    tm.kEnum: ("getEnum", "setEnum"),
    tm.kBoolean: ("getBoolean", "setBoolean"),
    tm.kScalar3: ("getScalar3", "setScalar3"),
    tm.kColor: ("getColor", "setColor"),
}


class PlaybackOptions(operator.Operator):
    name = "playbackOptions"
    is_undoable = True
    options = [operator.IntegerOption(key, optional=True) for key in KEYS]

    def execute(self, context):
        RUNS.append(dict(self.kwargs))
        self.before = list(host.getPlaybackRange())
        self.after = [self.kwargs.get(key, value) for key, value in zip(KEYS, self.before)]
        self.redo()
        return self.Finished

    def undo(self):
        host.setPlaybackRange(*self.before)

    def redo(self):
        host.setPlaybackRange(*self.after)


class SetAttr(operator.Operator):
    name = "setAttr"
    is_undoable = True
    options = [operator.StringOption("name"), operator.GenericOption("value"), operator.GenericOption("type"),
               operator.GenericOption("entities"), operator.BooleanOption("undoable", True, optional=True)]

    def execute(self, context):
        self.opts = self.parse_options()
        RUNS.append(dict(self.opts))
        getter, setter = (getattr(host, name) for name in ACCESSORS[self.opts["type"]])
        self.entities, self.attribute = self.opts["entities"], self.opts["name"]
        self.set = setter
        self.before = [getter(entity, self.attribute) for entity in self.entities]
        self.redo()
        return self.Finished

    def undo(self):
        for entity, value in zip(self.entities, self.before):
            self.set(entity, self.attribute, value, False)

    def redo(self):
        for entity in self.entities:
            self.set(entity, self.attribute, self.opts["value"], False)


@pytest.fixture
def undo_queue(scene):
    """The scene's undo queue, with the stand-ins registered and the host's range put back after."""
    before = list(host.getPlaybackRange())
    RUNS.clear()
    with standing_in(PlaybackOptions, SetAttr):
        yield undo.get_queue(scene)
    undo.g_queues.pop(scene, None)
    host.setPlaybackRange(*before)
