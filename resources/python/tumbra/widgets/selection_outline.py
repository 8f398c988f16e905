"""The outline of an entity that is the lead of the selection or selected."""

import tumbrac as tm

SELECTED = 0xFF5DFF0E
HIGHLIGHTED = (tm.types.SelectionState.kLead, tm.types.SelectionState.kActive)


def is_highlighted(entity):
    return tm.scene.getSelectionState(entity) in HIGHLIGHTED
