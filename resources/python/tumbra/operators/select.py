"""Selecting entities by name or under the mouse."""

import imgui
import tumbrac as tm

from tumbra import commands, layout
from tumbra.operator import DEBUG, BooleanOption, GenericOption, Operator
from tumbra.operators import registrar
from tumbra.operators.entities import from_names, is_a, names_of, scene_of

host = tm.host.getInterface()


class Select(Operator):
    name = "select"
    label = "Select"
    icon = "CursorFilled"
    is_internal = True
    is_undoable = True
    options = [GenericOption("entities", required=True)]

    def execute(self, context):
        entries = self.parse_options()["entities"]
        self.chosen = [str(entry) if not isinstance(entry, str) else entry for entry in entries]
        self.before = names_of(tm.scene.getSelection())
        self.redo()
        return self.Finished

    def redo(self):
        scene = scene_of(self.context)
        entities = from_names(self.chosen)
        commands.set_selection(entities)
        for entity in entities:
            if is_a(entity, tm.kAnyTrack):
                scene["activeTrack"] = entity
                self.report("%s => %s" % (scene, entity))
            elif is_a(entity, tm.kAnyClip):
                scene["activeClip"] = entity
                self.report("%s => %s" % (scene, entity))
                layout.notify("clipView")

    def undo(self):
        host.setSelection(from_names(self.before))


def toggled(previous, hits):
    """Clicking a selected entity deselects it; the rest of the selection stays in front."""
    kept = [entity for entity in previous if entity not in hits]
    return kept + [hit for hit in hits if hit not in previous]


class SelectFromViewport(Operator):
    name = "selectFromViewport"
    label = "Select"
    icon = "CursorFilled"
    is_tool = True
    is_continuous = False
    is_undoable = True
    options = [
        BooleanOption("append", optional=True, help="Append to the current selection"),
        BooleanOption("toggle", optional=True, help="Toggle current selection on or off"),
        BooleanOption("synchroniseSelection", True,
                      help="Select in %s when selection is changed in Tumbra" % host.getName()),
    ]

    def execute(self, context):
        opts = self.parse_options()
        io = imgui.GetIO()
        append = opts.get("append", io.KeyShift)
        toggle = opts.get("toggle", io.KeyCtrl)
        previous = tm.scene.getSelection()
        self.before = names_of(previous)
        hit = tm.hid.mouseRaycast()
        hits = [hit.entity] if hit is not None and tm.scene.valid(hit.entity) else []
        if hits and append:
            hits = [entity for entity in previous if entity not in hits] + hits
        elif hits and toggle:
            hits = toggled(previous, hits)
        self.after = names_of(hits)
        if self.after:
            self.report("Selecting %s" % ", ".join(self.after), DEBUG)
        else:
            self.report("Deselecting all", DEBUG)
        self.synchronise = opts["synchroniseSelection"]
        self.redo()
        return self.Finished

    def redo(self):
        commands.set_selection(from_names(self.after), self.synchronise)

    def undo(self):
        tm.scene.setSelection(from_names(self.before))


register, unregister = registrar(Select, SelectFromViewport)
