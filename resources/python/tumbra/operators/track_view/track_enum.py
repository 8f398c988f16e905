"""Writing an enumeration of the first selected animation track, undoably."""

import tumbrac as tm

from tumbra.operator import Operator
from tumbra.operators.entities import by_name

host = tm.host.getInterface()


class TrackEnum(Operator):
    """Writes the track's enumeration `prop` from the option of the same name."""

    panel = "|Track View"
    is_undoable = True
    prop = ""
    items = ()
    missing = "No track selected"

    def value_of(self, option):
        return option

    def execute(self, context):
        tracks = tm.scene.getSelection(tm.kAnimationTrack)
        if not tracks:
            self.report(self.missing)
            return self.Cancelled
        option = self.parse_options()[self.prop]
        self.track = str(tracks[0])
        self.before = tracks[0][self.prop]
        self.after = self.value_of(option)
        self.redo()
        self.report("Set %s.%s = %s" % (self.track, self.prop, option))
        return self.Finished

    def write(self, value):
        host.setEnum(by_name(self.track), self.prop, int(value))

    def undo(self):
        self.write(self.before)

    def redo(self):
        self.write(self.after)
