"""Setting the playback range, rate and recording, undoably."""

import tumbrac as tm

from tumbra import commands
from tumbra.operator import DEBUG, INFO, BooleanOption, IntegerOption, Operator
from tumbra.operators import registrar
from tumbra.operators.transport import app

host = tm.host.getInterface()

APPLIED = ("minFrame", "maxFrame", "startFrame", "endFrame", "playbackRate")


def apply(settings):
    if "record" in settings:
        if settings["record"]:
            host.play()
        elif app().isPlaying:
            host.pause()
    commands.set_playback_options(settings)


class PlaybackOptions(Operator):
    name = "playbackOptions"
    label = "Playback Options"
    affects = ["transport"]
    is_undoable = True
    options = [IntegerOption(key, optional=True) for key in APPLIED[:4] + ("refreshRate", "playbackRate")] + [
        BooleanOption("record", optional=True)]

    def execute(self, context):
        opts = self.parse_options()
        state = app()
        self.after = {key: opts[key] for key in APPLIED + ("record",) if key in opts}
        self.before = {key: getattr(state, key) for key in APPLIED if key in self.after}
        if "record" in self.after:
            self.before["record"] = state.isRecording
        self.redo()
        self.report("Set %s" % self.after, INFO if self.kwargs.get("undoable", True) else DEBUG)
        return self.Finished

    def undo(self):
        apply(self.before)

    def redo(self):
        apply(self.after)


register, unregister = registrar(PlaybackOptions)
