"""Recording the whole range into a new animation clip; the recording itself
is not implemented yet."""

import tumbrac as tm

from tumbra.operator import Operator
from tumbra.operators import registrar
from tumbra.operators.entities import scene_of
from tumbra.operators.transport import app

host = tm.host.getInterface()


class Record(Operator):
    name = "record"
    label = "Record"
    icon = "Cube"
    is_measured = True

    def execute(self, context):
        scene = scene_of(context)
        state = app()
        tm.setMode(tm.kPerformanceMode)
        track = host.create(tm.kAnimationTrack, "recordedTrack1")
        host.setInteger(track, "index", 0)
        host.setEnum(track, "interpolation", 1)
        host.setColor(track, "color", tm.types.Color(0.3, 0.3, 0.3, 1.0))
        host.assign(track, scene)
        clip = host.create(tm.kAnimationClip, "pastedClip%d" % 1)
        host.setInteger(clip, "start", state.startFrame)
        host.setInteger(clip, "sampleRate", state.playbackRate)
        # Clips have no "parent" property: the track is made its parent.
        host.setParent(clip, track)
        host.assign(clip, scene)
        before = host.getAbsoluteFrame()
        for frame in range(state.startFrame, state.endFrame + 1):
            host.setAbsoluteFrame(frame)
            scene["startState"]  # reading it makes the solver simulate the frame
            print("Not yet implemented")
        host.setAbsoluteFrame(before)
        return self.Finished


register, unregister = registrar(Record)
