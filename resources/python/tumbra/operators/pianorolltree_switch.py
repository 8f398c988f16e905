"""Running the viewport's own operator from the piano roll."""

from tumbra import layout, operator
from tumbra.operator import Operator
from tumbra.operators import registrar


class PianoRollTreeSwitch(Operator):
    name = "pianoRollTreeSwitch"
    label = "PianoRollTree Switch"
    panel = "/pianoRollTree"

    def execute(self, context):
        if operator.active() is not None:
            return self.Passthrough
        own = layout.find("viewport").get_operator()
        if not own:
            return self.Cancelled
        operator.execute(own)
        return self.Passthrough


register, unregister = registrar(PianoRollTreeSwitch)
