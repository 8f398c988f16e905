"""A three-component vector edited as three sliders."""

import dataclasses

import tumbrac as tm

from tumbra.widgets.three_sliders import ThreeSliders


@dataclasses.dataclass
class Scalar3ReturnValue:
    edited: bool = False
    editing: bool = False
    value: tm.types.Vector = None


def _components(vector):
    return (None,) * 3 if vector is None else (vector.x, vector.y, vector.z)


class Scalar3OptionWidget(ThreeSliders):
    """Each component is limited by the matching components of `min` and `max`
    (None: unbounded)."""

    def __init__(self, parent, label, min, max, entity):
        super().__init__(parent, label, ("x", "y", "z"), _components(min), _components(max))
        self._entity = entity

    def draw(self, value):
        edited, editing, (x, y, z) = self.draw_sliders((value.x, value.y, value.z))
        if edited or editing:
            value = tm.types.Vector(x, y, z)
        return Scalar3ReturnValue(edited, editing, value)
