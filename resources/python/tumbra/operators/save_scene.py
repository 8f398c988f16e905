"""Saving the scene: to a name, to its current file, to a file asked for, and the autosave."""

import os

from tumbra import commands, dump, util
from tumbra.operator import EnumOption, Operator, StringOption
from tumbra.operators import registrar
from tumbra.operators.open_scene import autosave_path

FILE_TYPES = (".tmb", ".tmbz")


class SaveScene(Operator):
    name = "saveScene"
    label = "Save Scene"
    icon = "Cube"
    options = [StringOption("fname", "myScene"), EnumOption("fileType", 1, items=FILE_TYPES)]

    def execute(self, context):
        opts = self.parse_options()
        file_type = dump.FileType.kTmb if opts["fileType"] == 0 else dump.FileType.kTmbZ
        with util.timing() as record:
            fname = commands.save_scene(opts["fname"], file_type)
        self.report("Successfully saved %s in %d ms" % (fname, record.duration))
        return self.Finished


class SaveCurrentFile(Operator):
    name = "saveCurrentFile"
    label = "Save Current Scene"
    icon = "Cube"

    def execute(self, context):
        if not dump.has_current_file():
            commands.save_as()
            return self.Passthrough
        base, extension = os.path.splitext(dump.get_current_file())
        commands.save_scene(base, dump.FileType.kTmb if extension == ".tmb" else dump.FileType.kTmbZ)
        return self.Passthrough


class SaveAs(Operator):
    name = "saveAs"
    label = "Save As.."
    icon = "Cube"

    def execute(self, context):
        commands.save_as()
        return self.Passthrough


class Autosave(Operator):
    name = "autosave"
    label = "Autosave Scene"
    icon = "Cube"

    def execute(self, context):
        commands.save_scene(autosave_path())
        return self.Passthrough


register, unregister = registrar(SaveScene, SaveCurrentFile, SaveAs, Autosave)
