"""Opening scene files: one asked for, the last save and the autosave."""

import os

from tumbra import commands, dump, operator, util
from tumbra.operator import Operator, StringOption
from tumbra.operators import registrar
from tumbra.operators.scene_messages import opened

LAST_SAVE = "lastSave.tmbz"
AUTOSAVE = "autosave.tmbz"


def autosave_path():
    return os.path.join(util.get_tempdir(), AUTOSAVE)


class OpenScene(Operator):
    name = "openScene"
    label = "Open Scene"
    icon = "Cube"
    options = [StringOption("path")]

    def execute(self, context):
        with util.timing() as record:
            try:
                fname = commands.open_scene(self.parse_options()["path"])
            except ValueError:
                return self.Cancelled
        opened("Successfully opened (%s)", fname, record)
        return self.Finished


class OpenLastSave(Operator):
    name = "openLastSave"
    label = "Open Last Save"
    icon = "Cube"

    def execute(self, context):
        with util.timing() as record:
            fname = commands.open_scene(LAST_SAVE)
        opened("Successfully opened last save (%s)", fname, record)
        dump.clear_current_file()
        return self.Finished


class Autoload(Operator):
    name = "autoload"
    label = "Autoload Scene"
    icon = "Cube"

    def execute(self, context):
        with util.timing() as record:
            fname = autosave_path()
            if os.path.exists(fname):
                commands.open_scene(fname)
            else:
                operator.execute("openDefault", example=0)
                fname = "manikin"
        opened("Successfully auto loaded (%s)", fname, record)
        # Not saved over.
        dump.clear_current_file()
        return self.Finished


register, unregister = registrar(OpenScene, OpenLastSave, Autoload)
