"""Recording performances into new simulation clips of the monitored tracks."""

import tumbrac as tm

from tumbra.operator import BooleanOption, Operator
from tumbra.operators import registrar
from tumbra.operators.entities import from_names, scene_of

host = tm.host.getInterface()

# The (track, clip) pairs being recorded into.
g_recording_clips = []


def trim_clips_at(track, frame):
    """Clips of the track that the frame lies inside end just before it."""
    for clip in tm.scene.findMembers(track, tm.kAnyClip):
        if clip["start"] < frame and frame - 1 < clip["end"]:
            clip["end"] = frame - 1


def start_clip(scene, track, frame):
    clip = host.create(tm.kSimulationClip, "newClip")
    host.setInteger(clip, "start", frame)
    host.setInteger(clip, "end", frame + 1)
    scene["activeClip"] = clip
    tm.scene.assign(clip, scene)
    tm.scene.assign(clip, track)
    tm.scene.setParent(clip, track)
    return clip


class RecordClipStart(Operator):
    name = "recordClipStart"
    label = "Record"
    icon = "Cube"
    is_undoable = True
    options = [BooleanOption("overdub", False)]

    def execute(self, context):
        overdub = self.parse_options()["overdub"]
        g_recording_clips.clear()
        scene = scene_of(context)
        frame = host.getRelativeFrame()
        for track in tm.scene.findMembers(scene, tm.kSimulationTrack):
            if not track["monitor"]:
                continue
            if not overdub:
                trim_clips_at(track, frame)
            g_recording_clips.append((track, start_clip(scene, track, frame)))
        self.clips = [str(clip) for _track, clip in g_recording_clips]
        return self.Finished

    def undo(self):
        for clip in from_names(self.clips):
            tm.scene.remove(clip)
        self.report("Removed %s" % ", ".join(self.clips))

    def redo(self):
        for name in self.clips:
            tm.scene.unremove(tm.scene.findByName(name))
        self.report("Restored %s" % ", ".join(self.clips))


def extend(track, clip, frame):
    """The recorded clip reaches the frame; the other clips of the track give way."""
    clip["end"] = frame + 1
    for other in tm.scene.findMembers(track, tm.kSimulationClip):
        if other == clip:
            continue
        start = other["start"]
        if abs(other["end"] - start) < 2:
            tm.scene.remove(other)
        elif start <= frame <= other["end"]:
            other["start"] = frame
            for note in tm.scene.findMembers(other, tm.kNote):
                note["start"] = note["start"] + (start - frame)
                note["end"] = note["end"] + (start - frame)


class RecordClipContinue(Operator):
    name = "recordClipContinue"
    label = "Record"
    icon = "Cube"

    def execute(self, context):
        frame = host.getRelativeFrame()
        for pair in list(g_recording_clips):
            track, clip = pair
            if frame < clip["start"]:
                g_recording_clips.remove(pair)  # playback looped
            else:
                extend(track, clip, frame)
        return self.Finished


class RecordClipStop(Operator):
    name = "recordClipStop"
    label = "Record"
    icon = "Cube"

    def execute(self, context):
        g_recording_clips.clear()
        return self.Finished


register, unregister = registrar(RecordClipStart, RecordClipContinue, RecordClipStop)
