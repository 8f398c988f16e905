"""The application's playback state, shared by the time operators."""

import tumbrac as tm

from tumbra.operator import Operator


def app():
    return tm.registry.ctx("ApplicationStateComponent")


class FrameMove(Operator):
    """Moves the host's frame by `move()`; cancelled while playing."""

    def move(self):
        raise NotImplementedError

    def execute(self, context):
        if app().isPlaying:
            return self.Cancelled
        return self.Finished if self.move() is not False else self.Cancelled
