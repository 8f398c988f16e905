"""Adding a track to the current scene: selected, active and the only one monitored."""

import tumbrac as tm

from tumbra import archetypes, commands
from tumbra.operator import Operator, StringOption
from tumbra.operators import registrar
from tumbra.operators.entities import by_name, from_names, names_of, scene_of


class AddAnimationTrack(Operator):
    name = "addAnimationTrack"
    label = "Add Animation Track"
    panel = "trackView"
    is_undoable = True
    archetype = tm.kAnimationTrack
    options = [StringOption("name", "newAnimationTrack")]

    def create(self, name):
        return archetypes.create_animation_track(name)

    def execute(self, context):
        scene = scene_of(context)
        index = len(tm.scene.findMembers(scene, self.archetype))
        self.monitored = commands.get_monitored_tracks_names()
        self.selection = names_of(tm.scene.getSelection())
        self.active = scene["activeTrack"]
        self.base = self.parse_options()["name"]
        self.track = str(self.create(self.base + str(index)))
        self.show(scene, by_name(self.track))
        self.report("Add track %s%d" % (self.base, index))
        return self.Finished

    def show(self, scene, track):
        commands.set_selection([track])
        commands.monitor_tracks([track])
        scene["activeTrack"] = track

    def undo(self):
        scene = scene_of(self.context)
        commands.monitor_tracks(from_names(self.monitored))
        scene["activeTrack"] = self.active
        commands.set_selection(from_names(self.selection))
        tm.scene.destroy(by_name(self.track))

    def redo(self):
        track = self.create(self.track)
        self.track = str(track)
        self.show(scene_of(self.context), track)


class AddSimulationTrack(AddAnimationTrack):
    name = "addSimulationTrack"
    label = "Add Simulation Track"
    archetype = tm.kSimulationTrack
    options = [StringOption("name", "newSimulationTrack")]

    def create(self, name):
        return archetypes.create_simulation_track(name)


register, unregister = registrar(AddAnimationTrack, AddSimulationTrack)
