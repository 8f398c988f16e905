"""How an animation track plays past the end of its clips."""

from tumbra.operator import EnumOption
from tumbra.operators import registrar
from tumbra.operators.track_view.track_enum import TrackEnum

ITEMS = ("None", "Repeat", "PingPong", "Hold")


class SetLoopMode(TrackEnum):
    name = "setLoopMode"
    label = "Set Loop Mode"
    prop = "loopMode"
    missing = "No clips selected"
    options = [EnumOption("loopMode", 3, items=ITEMS)]

    def value_of(self, option):
        return option if option in range(len(ITEMS)) else 0


register, unregister = registrar(SetLoopMode)
