"""Running the text of the script editor."""

import tumbrac as tm

from tumbra.operator import Operator
from tumbra.operators import registrar


class ExecuteScriptEditor(Operator):
    name = "executeScriptEditor"
    label = "Execute Script Editor"
    icon = "Record"
    panel = "|Script Editor"
    while_capture_keyboard = True

    def execute(self, context):
        tm.ui.ConsoleClear()
        exec(compile(tm.ui.TextEditorGetText(), "<script editor>", "exec"), globals())
        return self.Finished


register, unregister = registrar(ExecuteScriptEditor)
