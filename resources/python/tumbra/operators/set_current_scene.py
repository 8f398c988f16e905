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
        scene = tm.types.Entity(self.parse_options()["scene"])
        tm.scene.setCurrent(scene)
        operator.execute("select", [scene])
        try:
            layout.find("outliner").set_scene(scene)
        except KeyError:
            pass
        return self.Finished


register, unregister = registrar(SetCurrentScene)
