"""The transport's transfer buttons. What they transfer is not settled yet:
the operator says so and does nothing."""

from tumbra.operator import WARNING, BooleanOption, Operator
from tumbra.operators import registrar


class Transfer(Operator):
    name = "transfer"
    options = [BooleanOption("keyframe", False)]

    def execute(self, context):
        self.report("Not yet implemented", WARNING)
        return self.Cancelled


register, unregister = registrar(Transfer)
