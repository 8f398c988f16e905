"""Setting the scene's current index, and the clips that depend on it."""

import tumbrac as tm

from tumbra.operator import IntegerOption, Operator
from tumbra.operators import registrar
from tumbra.operators.entities import scene_of


def write_index(scene, index):
    """On the scene and each of its clips, so that what depends on time is dirtied."""
    scene["currentIndex"] = index
    for clip in tm.scene.findMembers(scene, tm.kAnyClip):
        clip["currentIndex"] = index


class SetCurrentIndex(Operator):
    name = "setCurrentIndex"
    label = "Set Current Index"
    icon = "CursorFilled"
    is_undoable = True
    is_continuous = False
    options = [IntegerOption("index", required=True)]

    def execute(self, context):
        self.before = scene_of(context)["currentIndex"]
        self.after = int(round(self.parse_options()["index"]))
        self.redo()
        return self.Finished

    def apply(self, index):
        scene = scene_of(self.context)
        write_index(scene, index)
        tm.fn.Scene(scene).setCurrentIndex(index)

    def undo(self):
        self.apply(self.before)

    def redo(self):
        self.apply(self.after)


class TouchCurrentIndex(Operator):
    name = "touchCurrentIndex"
    label = "Touch Current Index"
    icon = "CursorFilled"
    is_continuous = False

    def execute(self, context):
        scene = scene_of(context)
        write_index(scene, tm.fn.Scene(scene).getCurrentIndex())
        return self.Finished


register, unregister = registrar(SetCurrentIndex, TouchCurrentIndex)
