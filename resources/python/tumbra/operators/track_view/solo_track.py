"""Soloing a track."""

from tumbra.operators import registrar
from tumbra.operators.track_view.track_toggle import TrackToggle, entity_option


class SoloTrack(TrackToggle):
    name = "soloTrack"
    label = "Solo Track"
    prop = "solo"
    said = ("Soloed %s", "Unsoloed %s")
    options = [entity_option()]


register, unregister = registrar(SoloTrack)
