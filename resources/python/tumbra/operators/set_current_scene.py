"""Making another scene the current one."""

import tumbrac as tm

from tumbra import layout, operator
from tumbra.operator import IntegerOption, Operator
from tumbra.operators import registrar


class SetCurrentScene(Operator):
    name = "setCurrentScene"
    label = "Set Current Scene"
    icon = "CursorFilled"
    options = [IntegerOption("scene", required=True)]

    def execute(self, context):
        value = self.parse_options()["scene"]
        scene = next((entity for entity in tm.scene.getScenes() if int(entity) == value), None)
        if scene is None:
            return self.Cancelled
        tm.scene.setCurrent(scene)
        operator.execute("select", [scene])
        try:
            layout.find("outliner").set_scene(scene)
        except KeyError:
            pass
        return self.Finished


register, unregister = registrar(SetCurrentScene)
