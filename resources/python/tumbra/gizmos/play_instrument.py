"""The gizmo that plays an instrument on the marker under the mouse."""

import tumbrac as tm

from tumbra import gizmo, operator, util
from tumbra.types import EnumItem, kAnimated

# The order the instruments are listed in; the others follow.
PREFERRED = ["pinch", "fk", "ik", "attach", "drop", "tense", "mask", "restore", "simpleTense"]
UNLISTED = 999
DIGITS = {str(digit): digit - 1 for digit in range(1, 10)}
CONTROL_KEYS = ("LEFT_CONTROL", "RIGHT_CONTROL")


def instrument_items():
    """One item per registered instrument, in the preferred order."""
    for name in PREFERRED:
        assert tm.instrument.find(name) is not None, "Instrument '%s' is not registered" % name
    order = {name: position for position, name in enumerate(PREFERRED)}
    ordered = sorted(tm.instrument.ls(), key=lambda instrument: order.get(instrument.name, UNLISTED))
    return [EnumItem(instrument.name, index, instrument.icon, instrument.label or util.camel_to_title(instrument.name),
                     instrument.summary())
            for index, instrument in enumerate(ordered)]


INSTRUMENTS = instrument_items()


def name_to_index(name):
    """The index of an instrument's item; 0 for a name not listed."""
    return next((item.index for item in INSTRUMENTS if item.name == name), 0)


def index_to_name(index):
    """The instrument of an item; that of the first item for an index not listed."""
    return INSTRUMENTS[index].name if 0 <= index < len(INSTRUMENTS) else INSTRUMENTS[0].name


def playable(entity):
    """A marker that is simulated: instruments act on simulated markers only."""
    return tm.registry.isA(entity, tm.kMarker) and entity["inputType"] != kAnimated


class PlayInstrument(gizmo.Gizmo):
    """Play instrument via clicking and dragging in the viewport"""

    name = "playInstrument"
    label = "PlayInstrument"
    icon = "Point"
    options = [
        gizmo.EnumOption("instrument", 0, items=INSTRUMENTS, help="Play this instrument"),
        operator.IntegerOption("relaxCount", 5, min=0, max=10, help="Simulate this many frames on release"),
        operator.ScalarOption("pressure", 1.0, min=0.0, max=1.0, help="Per-note pressure multiplier"),
        operator.BooleanOption("unmaskOnDrag", True, help="Automatically unmask a dragged Marker, if masked"),
        operator.EnumOption("pivot", 0, items=("Surface", "Center Of Mass"), help="From where to initiate the drag"),
    ]

    def __init__(self, parent):
        super().__init__(parent)
        self.remembered_instrument = None

    def on_mouse_press(self, event):
        if event.type == "MIDDLEMOUSE":
            marker = gizmo.selection_lead()
        elif event.type == "LEFTMOUSE":
            marker = tm.hid.mouseRaycast().entity
        else:
            return False
        if not playable(marker):
            return False
        options = self.parse_options()
        options["instrument"] = index_to_name(options["instrument"])
        operator.execute("select", entities=[marker], undoable=False)
        operator.execute("playInstrument", **options)
        # The operator, now running, takes the drag from its press on.
        operator.modal(event)
        return False

    def on_keyboard_press(self, event):
        if event.type in DIGITS:
            gizmo.set_option(self.name, "instrument", DIGITS[event.type])
            return True
        if event.type in CONTROL_KEYS:
            self.remembered_instrument = gizmo.get_option(self.name, "instrument")
            gizmo.set_option(self.name, "instrument", name_to_index("mask"))
            return True
        return False

    def on_keyboard_release(self, event):
        if event.type not in CONTROL_KEYS:
            return False
        if self.remembered_instrument is not None:
            gizmo.set_option(self.name, "instrument", self.remembered_instrument)
            self.remembered_instrument = None
        return True


def register():
    gizmo.register(PlayInstrument)


def unregister():
    gizmo.unregister(PlayInstrument)
