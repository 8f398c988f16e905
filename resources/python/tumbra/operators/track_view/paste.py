"""Pasting; not implemented yet."""

from tumbra.operator import WARNING, Operator
from tumbra.operators import registrar


class Paste(Operator):
    name = "paste"
    label = "Paste"
    is_measured = True

    def execute(self, context):
        self.report("Not yet implemented", WARNING)
        return self.Finished


register, unregister = registrar(Paste)
