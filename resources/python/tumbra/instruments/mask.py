"""The mask instrument: a marker kept out of the simulation while its note sounds."""

import tumbrac as tm
from tumbrac import fn

import tracy
from tumbra import icons
from tumbra.instruments import base


class MaskInstrument(base.Instrument):
    """Mask, prevent a Marker from moving"""

    name = "mask"
    icon = icons.Point
    is_instantaneous = True

    @tracy.zone("MaskInstrument.noteOn")
    def noteOn(self, event):
        print("%s is on!" % event.note)
        return set_masked(event, True)

    @tracy.zone("MaskInstrument.noteOff")
    def noteOff(self, event):
        print("%s is off!" % event.note)
        return set_masked(event, False)


def set_masked(event, value):
    child = event.note["child"]
    if not tm.scene.valid(child):
        return tm.kIgnored
    fn.Physics(event.scene).getLink(child).setMasked(value)
    return tm.kSuccess


def register():
    base.register(MaskInstrument)


def unregister():
    base.unregister(MaskInstrument)
