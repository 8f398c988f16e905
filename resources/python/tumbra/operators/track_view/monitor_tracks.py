"""Monitoring exactly some tracks of the current scene."""

import tumbrac as tm

from tumbra.operator import GenericOption, Operator
from tumbra.operators import registrar
from tumbra.operators.entities import by_name, names_of


def user_tracks():
    return [track for track in tm.scene.findMembers(tm.scene.getCurrent(), tm.kAnyTrack)
            if not tm.scene.isDefault(track)]


class MonitorTracks(Operator):
    name = "monitorTracks"
    label = "Monitor Tracks"
    is_undoable = True
    options = [GenericOption("tracks", optional=True)]

    def execute(self, context):
        tracks = self.parse_options().get("tracks") or tm.scene.getSelection(tm.kAnyTrack)
        if not tracks:
            self.report("No track selected")
            return self.Cancelled
        self.chosen = names_of(tracks)
        self.before = {str(track): track["monitor"] for track in user_tracks()}
        self.redo()
        self.report("Monitor %s" % self.chosen)
        return self.Finished

    def redo(self):
        for track in user_tracks():
            track["monitor"] = str(track) in self.chosen

    def undo(self):
        for name, state in self.before.items():
            track = by_name(name)
            if track is not None:
                track["monitor"] = state


register, unregister = registrar(MonitorTracks)
