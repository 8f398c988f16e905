"""Remembered shape properties of markers, written back through the host."""

import tumbrac as tm

from tumbra.operators.entities import by_name

host = tm.host.getInterface()

SETTERS = {
    "shapeRadius": host.setLinear,
    "shapeLength": host.setLinear,
    "shapeExtents": host.setLinear3,
    "shapeOffset": host.setLinear3,
    "shapeRotation": host.setAngular3,
}


def write(values, undoable=True):
    """`values`: marker name to property name to value."""
    for name, properties in values.items():
        marker = by_name(name)
        if marker is None:
            continue
        for key, value in properties.items():
            SETTERS[key](marker, key, value, undoable)


def read(markers, keys):
    return {str(marker): {key: marker[key] for key in keys} for marker in markers}


class ShapeEdit:
    """Undo and redo of shape values kept as `before` and `after`."""

    undoable = True

    def undo(self):
        write(self.before)

    def redo(self):
        write(self.after, self.undoable)


class PreviewedShapeEdit(ShapeEdit):
    """A drag previews its values without undo; the host then records exactly one
    change: the start value written without undo, the end value with it."""

    def undo(self):
        write(self.after, undoable=False)
        write(self.before)

    def redo(self):
        write(self.before, undoable=False)
        write(self.after)
