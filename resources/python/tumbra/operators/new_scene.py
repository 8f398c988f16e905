"""Starting an empty scene."""

import tumbrac as tm

from tumbra import commands, dump, options
from tumbra.operator import Operator
from tumbra.operators import registrar

host = tm.host.getInterface()


class NewScene(Operator):
    name = "newScene"
    label = "New Scene"
    icon = "Cube"

    def execute(self, context):
        host.newScene()
        options.write("drawAnimationOutline", False)
        commands.camera_home()
        dump.clear_current_file()
        return self.Finished


register, unregister = registrar(NewScene)
