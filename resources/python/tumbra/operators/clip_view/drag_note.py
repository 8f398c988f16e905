"""Dragging notes of a simulation clip along time."""

import imgui
import tumbrac as tm

from tumbra import layout
from tumbra.operator import EntityOption, GenericOption, Operator, StringOption
from tumbra.operators import registrar
from tumbra.operators.entities import is_a


class ClipViewDragNote(Operator):
    name = "clipViewDragNote"
    label = "Drag Note"
    is_global = True
    is_continuous = False
    options = [
        StringOption("panel", required=True),
        GenericOption("notes", required=True),
        EntityOption("clip", required=True),
    ]

    def execute(self, context):
        opts = self.parse_options()
        try:
            self.view = layout.find(opts["panel"])
        except KeyError:
            return self.Cancelled
        self.clip = opts["clip"]
        self.notes = [(note, note["start"], note["end"]) for note in opts["notes"] if is_a(note, tm.kNote)]
        self.frames = 0
        return self.RunningModal

    def modal(self, context, event):
        if event.type == "LEFTMOUSE" and event.value == "RELEASE":
            return self.Finished
        if event.type == "MOUSEMOVE":
            self.frames = int(imgui.GetMouseDragDelta(0, 0).x / self.view.get_zoom().x)
            for note, start, end in self.notes:
                note["start"], note["end"] = start + self.frames, end + self.frames
            return self.RunningModal
        return super().modal(context, event)

    def on_finished(self, context):
        keys = tm.fn.Clip(self.clip)
        for note, start, _end in self.notes:
            if note["start"] == start:
                continue
            target = keys.getTarget(note)
            channels = target.getChannels()
            for prop in list(channels):
                keys.offset(note, prop, self.frames)
                self.report("Offset %s.%d -> %d" % (note, start, note["start"]))


register, unregister = registrar(ClipViewDragNote)
