"""Adding a clip to a track; it becomes the active clip."""

import tumbrac as tm

from tumbra import archetypes
from tumbra.operator import WARNING, EntityOption, Operator, StringOption
from tumbra.operators import registrar
from tumbra.operators.entities import by_name, is_a, is_live, scene_of


class AddAnimationClip(Operator):
    name = "addAnimationClip"
    label = "Add Animation Clip"
    is_undoable = True
    track_archetype = tm.kAnimationTrack
    options = [EntityOption("track"), StringOption("name", "newClip")]

    def create(self, name, track):
        return archetypes.create_animation_clip(name, track)

    def execute(self, context):
        scene = scene_of(context)
        opts = self.parse_options()
        track = next((entity for entity in (opts["track"], scene["activeTrack"])
                      if is_a(entity, self.track_archetype)), None)
        if track is None:
            self.report("No track", WARNING)
            return self.Cancelled
        self.active = scene["activeClip"]
        self.track = str(track)
        self.clip = str(self.create(opts["name"], track))
        scene["activeClip"] = by_name(self.clip)
        self.report("Add clip %s%d" % (opts["name"], 1))
        return self.Finished

    def undo(self):
        tm.scene.destroy(by_name(self.clip))
        if is_live(self.active):
            scene_of(self.context)["activeClip"] = self.active

    def redo(self):
        clip = self.create(self.clip, by_name(self.track))
        self.clip = str(clip)
        scene_of(self.context)["activeClip"] = clip


class AddSimulationClip(AddAnimationClip):
    name = "addSimulationClip"
    label = "Add Simulation Clip"
    track_archetype = tm.kSimulationTrack
    options = [EntityOption("track"), StringOption("name", "newClip")]

    def create(self, name, track):
        return archetypes.create_simulation_clip(name, track)


register, unregister = registrar(AddAnimationClip, AddSimulationClip)
