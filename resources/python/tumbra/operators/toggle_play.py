"""Starting and pausing playback."""

import tumbrac as tm

from tumbra.operator import Operator
from tumbra.operators import registrar
from tumbra.operators.transport import app

host = tm.host.getInterface()


class TogglePlay(Operator):
    name = "togglePlay"
    label = "Toggle Play"
    panel = "|Viewport"

    def execute(self, context):
        state = app()
        if state.isPlaying:
            host.pause()
            state.isRecording = False
        else:
            host.play()
        return self.Finished


register, unregister = registrar(TogglePlay)
