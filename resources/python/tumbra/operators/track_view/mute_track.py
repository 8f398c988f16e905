"""Muting a track."""

from tumbra.operators import registrar
from tumbra.operators.track_view.track_toggle import TrackToggle, entity_option


class MuteTrack(TrackToggle):
    name = "muteTrack"
    label = "Mute Track"
    prop = "mute"
    said = ("Muted %s", "Unmuted %s")
    options = [entity_option()]


register, unregister = registrar(MuteTrack)
