"""Turning recording on and off."""

from tumbra import commands
from tumbra.operator import Operator
from tumbra.operators import registrar
from tumbra.operators.transport import app


class ToggleRecord(Operator):
    name = "toggleRecord"
    label = "Toggle Record"
    affects = ["transport"]

    def execute(self, context):
        commands.set_playback_options({"record": not app().isRecording})
        return self.Finished


register, unregister = registrar(ToggleRecord)
