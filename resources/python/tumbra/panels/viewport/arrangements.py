"""How each viewport arrangement places the quadrants: nested nodes of
viewport numbers (1 to 4)."""

import tumbrac as tm
from tumbrac import types as t

from shared import px
from tumbra import layout
from tumbra.types import ViewportArrangement as A

GAP = 3
COLUMN, ROW = "column", "row"

# The children of the viewports node (itself a row): a viewport number, or
# (direction, children) for a node of its own.
ARRANGEMENTS = {
    A.kSingle: [1],
    A.kVertical: [(COLUMN, [1, 2])],
    A.kHorizontal: [1, 2],
    A.kTripleLeft: [(COLUMN, [1, 2]), 3],
    A.kTripleRight: [(COLUMN, [1]), (COLUMN, [2, 3])],
    A.kTripleTop: [(COLUMN, [(ROW, [1, 2]), 3])],
    A.kTripleBottom: [(COLUMN, [(COLUMN, [1]), (ROW, [2, 3])])],
    A.kQuadruple: [(COLUMN, [(COLUMN, [1]), (COLUMN, [2])]), (COLUMN, [3, 4])],
}

DEFAULT_VIEWPORTS = (None, t.Default.kViewport1, t.Default.kViewport2, t.Default.kViewport3,
                     t.Default.kViewport4)


def layout_of(arrangement):
    """The placement of an arrangement; any unknown value gives a single view."""
    try:
        return ARRANGEMENTS[A(arrangement)]
    except ValueError:
        return ARRANGEMENTS[A.kSingle]


def build(parent, arrangement, make_quadrant):
    """Empties `parent` and fills it; the quadrants made, in viewport order."""
    parent.removeAllChildren()
    made = []
    _place(parent, layout_of(arrangement), make_quadrant, made)
    return [quadrant for _, quadrant in sorted(made, key=lambda pair: pair[0])]


def _place(parent, children, make_quadrant, made):
    if len(children) > 1:
        parent.setGap(px(GAP))
    for child in children:
        if isinstance(child, int):
            made.append((child, make_quadrant(parent, tm.scene.getDefault(DEFAULT_VIEWPORTS[child]))))
            continue
        direction, grandchildren = child
        node = layout.Node(parent)
        node.setFlexGrow(1)
        node.setFlexDirection(tm.layout.FlexDirection.Column if direction == COLUMN
                              else tm.layout.FlexDirection.Row)
        _place(node, grandchildren, make_quadrant, made)
