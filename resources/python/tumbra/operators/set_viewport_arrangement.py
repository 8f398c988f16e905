"""How the viewport quadrants are arranged."""

from tumbra import layout, operator
from tumbra.operator import EnumOption, Operator
from tumbra.operators import registrar
from tumbra.types import ViewportArrangement, kStatus

ITEMS = ("Single", "Vertical", "Horizontal", "Triple Left", "Triple Right", "Triple Top", "Triple Bottom",
         "Quadruple")


class SetViewportArrangement(Operator):
    name = "setViewportArrangement"
    label = "Set Viewport Arrangement"
    icon = "Objects"
    options = [EnumOption("arrangement", 0, items=ITEMS)]

    def execute(self, context):
        try:
            panel = layout.find("viewport")
        except KeyError:
            return self.Cancelled
        value = self.parse_options()["arrangement"]
        panel.set_arrangement(ViewportArrangement(value))
        layout.add_viewport_message("Set viewport arrangement", ITEMS[value], 5.0, kStatus)
        return self.Finished


class FixedArrangement(Operator):
    """`setViewportArrangement` of one arrangement, for a hotkey."""

    arrangement = None

    def execute(self, context):
        operator.execute("setViewportArrangement", int(self.arrangement))
        return self.Finished


def fixed(item, arrangement):
    words = item.split()
    op_name = "set%sViewportArrangement" % "".join(words)
    return type(op_name[0].upper() + op_name[1:], (FixedArrangement,), {
        "name": op_name, "arrangement": arrangement})


FIXED = [fixed(item, arrangement) for item, arrangement in zip(ITEMS, ViewportArrangement)]

register, unregister = registrar(SetViewportArrangement, *FIXED)
