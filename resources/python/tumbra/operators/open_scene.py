"""Opening scene files: one asked for, the last save and the autosave."""

import os
import stat

from tumbra import commands, dump, operator, util
from tumbra.operator import Operator, StringOption
from tumbra.operators import registrar
from tumbra.operators.scene_messages import opened

LAST_SAVE = "lastSave.tmbz"
AUTOSAVE = "autosave.tmbz"


def autosave_path():
    """The autosave in a folder of the user's own under the temporary folder, so that no other
    user can plant a scene there or a link that the save would follow."""
    folder = os.path.join(util.get_tempdir(), "tumbra-%d" % os.getuid())
    os.makedirs(folder, mode=0o700, exist_ok=True)
    status = os.lstat(folder)
    if not stat.S_ISDIR(status.st_mode) or status.st_uid != os.getuid() or status.st_mode & 0o077:
        raise RuntimeError("The autosave folder %s is not the user's own" % folder)
    return os.path.join(folder, AUTOSAVE)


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
