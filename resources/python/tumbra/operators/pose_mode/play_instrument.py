"""Playing instruments on markers: each drag is a note of a simulation clip."""

import imgui
import tumbrac as tm

import shared
from tumbra import archetypes, operator
from tumbra.operator import BooleanOption, EnumOption, GenericOption, IntegerOption, Operator, ScalarOption, StringOption
from tumbra.operators import registrar
from tumbra.operators.entities import is_a, is_live, scene_of

host = tm.host.getInterface()

# The longest note, frames.
LONGEST_NOTE = 999


def current_scene():
    return tm.scene.getCurrent()


def fed_by(track, instrument):
    """Whether the track's "instrument" input comes from the instrument."""
    return any(connection.getEntity() == instrument for connection in tm.scene.getIncoming(track, "instrument"))


def make_transient(entity):
    host.setBoolean(entity, "export", False)
    tm.scene.setTransient(entity)


def find_instrument(typ):
    for instrument in tm.scene.findMembers(current_scene(), tm.kInstrument):
        if not tm.scene.isDefault(instrument) and instrument["typeName"] == typ:
            return instrument
    instrument = archetypes.create_instrument(typ, typ + "_rInst")
    # Not every instrument declares it: added as instruments add their own settings.
    if "includeChildren" not in instrument:
        host.addProperty(instrument, "includeChildren", tm.kBoolean)
    host.setBoolean(instrument, "includeChildren", True)
    make_transient(instrument)
    return instrument


def find_track(instrument):
    scene = current_scene()
    active = scene["activeTrack"]
    if is_a(active, tm.kSimulationTrack) and fed_by(active, instrument):
        return active
    for track in tm.scene.findMembers(instrument, tm.kSimulationTrack):
        if fed_by(track, instrument):
            return track
    track = archetypes.create_simulation_track(str(instrument).split("_")[0] + "_rTrack")
    host.setBoolean(track, "export", False)
    host.connect(instrument, "tumbraId", track, "instrument")
    tm.scene.setTransient(track)
    host.assign(track, instrument)
    return track


def find_clip(track):
    clips = tm.fn.Track(track).ls(host.getAbsoluteFrame())
    if clips:
        return clips[0]
    clip = archetypes.create_simulation_clip("newClip", track)
    host.setInteger(clip, "start", 0)
    make_transient(clip)
    return clip


def find_or_create(typ):
    """The (instrument, track, clip) to play `typ` into."""
    instrument = find_instrument(typ)
    track = find_track(instrument)
    return instrument, track, find_clip(track)


def trim_ahead(index):
    """Transient notes from the index on go; longer ones reaching it end just before it."""
    for note in tm.scene.ls(tm.kNote):
        if not tm.scene.isTransient(note):
            continue
        start, end = note["start"], note["end"]
        if start >= index:
            tm.scene.destroy(note)
        elif start != end and end >= index:
            note["end"] = index - 1


def notes_of(clip, marker, index):
    return [note for note in tm.fn.Clip(clip).ls(index) if note["child"] == marker]


class PlayInstrument(Operator):
    name = "playInstrument"
    label = "Play Instrument"
    icon = "Point"
    is_undoable = True
    drag_threshold = shared.px(2)
    statusbar = ("<Left Click + Drag> Pinch From cursor position "
                 "<Middle Click + Drag> Pinch from center of mass ")
    options = [
        StringOption("instrument", "pinch", help="Play this instrument"),
        IntegerOption("relaxCount", 5, min=0, max=10, help="Simulate this many frames on release"),
        ScalarOption("pressure", 1.0, min=0.0, max=1.0, help="Per-note pressure multiplier"),
        BooleanOption("unmaskOnDrag", True, help="Automatically unmask a dragged Marker, if masked"),
        EnumOption("pivot", 0, items=("Surface", "Center Of Mass"), help="From where to initiate the drag"),
    ]

    def frames(self):
        return tm.fn.Scene(scene_of(self.context))

    def execute(self, context):
        self.opts = self.parse_options()
        self.enter = self.exit = self.frames().getCurrentIndex()
        self.note = self.clip = None
        return self.RunningModal

    def on_press(self, context, event):
        lead = tm.registry.ctx("Selection").lead
        if not is_live(lead):
            return self.Finished
        if not is_a(lead, tm.kMarker):
            return self.Cancelled
        self.player = tm.instrument.find(self.opts["instrument"])
        if self.player is None:
            self.report("Could not find instrument '%s'" % self.opts["instrument"])
            return self.Cancelled
        self.lead = lead
        if self.player.is_instantaneous:
            self.on_drag_begin(context, event)
            self.on_drag_end(context, event)
            return self.Finished
        return super().on_press(context, event)

    def unmask(self, scene, index):
        """Ends the mask notes sounding on the lead now."""
        for track in tm.scene.findMembers(scene, tm.kSimulationTrack):
            instrument = track["instrument"]
            if not (is_live(instrument) and instrument["typeName"] == "mask"):
                continue
            for clip in tm.fn.Track(track).ls(index):
                if notes_of(clip, self.lead, index):
                    operator.immediate_execute("playInstantaneous", [self.lead], "mask")

    def on_drag_begin(self, context, event):
        scene = scene_of(context)
        frames = self.frames()
        scene["solverEnabled"] = True
        index = frames.getCurrentIndex()
        if self.opts["unmaskOnDrag"] and self.opts["instrument"] != "mask":
            self.unmask(scene, index)
        instrument, track, self.clip = find_or_create(self.opts["instrument"])
        if tm.getMode() == tm.kLiveMode and index < frames.getSimulationFrame():
            trim_ahead(index)
            self.report("Resuming %d -> %d" % (frames.getSimulationFrame(), index))
            frames.setSimulationFrame(index)
        self.start = index + 1
        end = self.start if self.player.is_instantaneous else self.start + 1
        if self.player.is_instantaneous:
            for note in notes_of(self.clip, self.lead, index):
                note["end"] = end
        else:
            self.note = self.make_note(scene, track, event, end)
            host.setBoolean(instrument, "freezeParenthood", imgui.GetIO().KeyShift)
        frames.setSimulationFrameTarget(self.start + LONGEST_NOTE)
        if self.note is not None:
            self.on_drag(context, event)

    def make_note(self, scene, track, event, end):
        note = tm.scene.create(tm.kNote, "%s_%s_rNote" % (track, self.clip))
        tm.scene.assign(note, self.clip)
        tm.scene.assign(note, scene)
        if tm.getMode() == tm.kLiveMode:
            tm.scene.setTransient(note)
            note["export"] = False
        note["child"] = self.lead
        note["color"] = self.lead["color"]
        note["start"], note["end"] = self.start, end
        pivot = event.mousePivot3d
        if self.opts["pivot"] == 1 or imgui.IsMouseDown(2):
            pivot = tm.fn.Physics(scene).getLink(self.lead).getCenterOfMass()
        note["childFrame"] = tm.types.Matrix.fromTranslation(pivot)
        note["pressure"] = self.opts["pressure"]
        return note

    def on_drag(self, context, event):
        index = self.frames().getCurrentIndex()
        tm.fn.Clip(self.clip).setKeyframe(self.note, "linearPosition", index + 1, event.mouseRelativePosition3d)

    def on_tick(self, context, event):
        if self.note is None or not is_live(self.note):
            return
        index = self.frames().getCurrentIndex()
        self.note["end"] = max(self.start + 1, index)
        self.clip["end"] = index + 1

    def on_drag_end(self, context, event):
        frames = self.frames()
        frames.setSimulationFrameTarget(frames.getSimulationFrame() + self.opts["relaxCount"])
        self.exit = frames.getCurrentIndex()
        self.clip["end"] = self.exit + 1
        scene = scene_of(context)
        host.setInteger(scene, "currentIndex", self.enter, False)
        host.setInteger(scene, "currentIndex", self.exit, True)

    def rewind_to(self, index):
        scene = scene_of(self.context)
        tm.fn.Scene(scene).setCurrentIndex(index)
        scene["currentIndex"] = index
        scene["startState"]  # evaluating it, as rewinding by hand does

    def undo(self):
        self.rewind_to(self.enter)

    def redo(self):
        self.rewind_to(self.exit)


class PlayInstantaneous(Operator):
    name = "playInstantaneous"
    label = "Play Instantaneous"
    icon = "Point"
    options = [GenericOption("entities", optional=True), StringOption("instrument", "pinch")]

    def execute(self, context):
        opts = self.parse_options()
        if tm.instrument.find(opts["instrument"]) is None:
            self.report("Could not find instrument '%s'" % opts["instrument"])
            return self.Cancelled
        _instrument, _track, clip = find_or_create(opts["instrument"])
        markers = [entity for entity in opts.get("entities", tm.scene.getSelection()) if is_a(entity, tm.kMarker)]
        if not markers:
            return self.Cancelled
        frames = tm.fn.Scene(scene_of(context))
        index = frames.getCurrentIndex()
        for note in tm.fn.Clip(clip).ls(index):
            if note["child"] in markers:
                note["end"] = index
        clip["end"] = max(clip["end"], index)
        frames.setSimulationFrameTarget(index + 1)
        return self.Finished


register, unregister = registrar(PlayInstrument, PlayInstantaneous)
