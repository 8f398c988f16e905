"""Running text typed in the terminal."""

import traceback

from tumbra.operator import Operator, StringOption
from tumbra.operators import registrar


class ExecuteScript(Operator):
    name = "executeScript"
    label = "Execute Script"
    options = [StringOption("text")]

    def execute(self, context):
        text = self.parse_options()["text"]
        print(text)
        try:
            exec(compile(text, "<terminal>", "exec"), globals())
        except Exception:
            traceback.print_exc()
        return self.Finished


register, unregister = registrar(ExecuteScript)
