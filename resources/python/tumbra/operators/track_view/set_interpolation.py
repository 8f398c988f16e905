"""Stepped or linear interpolation of an animation track."""

from tumbra.operator import EnumOption
from tumbra.operators import registrar
from tumbra.operators.track_view.track_enum import TrackEnum

ITEMS = ("Stepped", "Linear")


class SetInterpolation(TrackEnum):
    name = "setInterpolation"
    label = "Set Interpolation"
    prop = "interpolation"
    options = [EnumOption("interpolation", 0, items=ITEMS)]

    def value_of(self, option):
        return 1 if option == 1 else 0


register, unregister = registrar(SetInterpolation)
