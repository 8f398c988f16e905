"""Flipping a boolean of a track through the host, undoably."""

import tumbrac as tm

from tumbra.operator import GenericOption, Operator
from tumbra.operators.entities import by_name, is_a

host = tm.host.getInterface()


def track_or_selected(entity):
    """The entity when it is a track, else the first selected track, else None."""
    if is_a(entity, tm.kAnyTrack):
        return entity
    selected = tm.scene.getSelection(tm.kAnyTrack)
    return selected[0] if selected else None


class TrackToggle(Operator):
    """Sets the track's boolean `prop` to `state`, or to the opposite of its value."""

    panel = "|Track View"
    is_undoable = True
    prop = ""
    said = ("", "")  # reported when set true, and when false
    options = []

    def wanted(self, track, opts):
        return not track[self.prop]

    def execute(self, context):
        opts = self.parse_options()
        track = track_or_selected(opts["entity"])
        if track is None:
            self.report("No track selected")
            return self.Cancelled
        self.track = str(track)
        self.state = bool(self.wanted(track, opts))
        self.apply(self.state)
        self.report((self.said[0] if self.state else self.said[1]) % track)
        return self.Finished

    def apply(self, state):
        host.setBoolean(by_name(self.track), self.prop, state)

    def undo(self):
        self.apply(not self.state)

    def redo(self):
        self.apply(self.state)


def entity_option():
    return GenericOption("entity", required=True)
