"""Running the instrument of the first monitored simulation track; executed by nothing yet."""

import tumbrac as tm

from tumbra import operator
from tumbra.operator import Operator
from tumbra.operators import registrar


class TrackCtrl(Operator):
    name = "trackCtrl"
    label = "Track Control"
    icon = "Point"

    def execute(self, context):
        monitored = [track for track in tm.scene.findMembers(tm.scene.getCurrent(), tm.kSimulationTrack)
                     if track["monitor"]]
        if not monitored:
            return super().execute(context)
        track = monitored[0]
        # The schema declares "instrument" an entity; an operator of its name is run.
        instrument = str(track["instrument"]) if track["instrument"] else ""
        if not instrument:
            self.report("No instrument for '%s'" % track)
            return self.Cancelled
        operator.execute(instrument)
        return self.Passthrough


register, unregister = registrar(TrackCtrl)
