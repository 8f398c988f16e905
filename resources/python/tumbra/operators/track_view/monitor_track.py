"""Monitoring a track: its clips are recorded into."""

from tumbra.operator import BooleanOption
from tumbra.operators import registrar
from tumbra.operators.track_view.track_toggle import TrackToggle, entity_option


class MonitorTrack(TrackToggle):
    name = "monitorTrack"
    label = "Monitor Track"
    prop = "monitor"
    said = ("Recording %s", "Not recording %s")
    options = [entity_option(), BooleanOption("state", optional=True)]

    def wanted(self, track, opts):
        return opts["state"] if "state" in opts else not track[self.prop]


register, unregister = registrar(MonitorTrack)
