"""The base of the script instruments: help texts, the instrument entity and
the frozen parenthood of a sounding note."""

import functools
import inspect

import tumbrac as tm
from tumbrac import fn

from tumbra import icons

host = tm.host.getInterface()


class Instrument(tm.instrument.Instrument):
    name = "noname"
    label = ""
    icon = icons.Question
    is_instantaneous = False

    def __init__(self):
        super().__init__()
        # The links frozen by the latest note-on; one list per instrument.
        self._frozen = []

    def _doc_lines(self):
        doc = type(self).__doc__
        return inspect.cleandoc(doc).splitlines() if doc else None

    def summary(self):
        lines = self._doc_lines()
        return lines[0] if lines else ""

    def description(self):
        lines = self._doc_lines()
        return lines[1:] if lines is not None else ""

    def create(self, name):
        """A new instrument entity of this instrument."""
        entity = host.create(tm.kInstrument, name)
        host.setString(entity, "typeName", self.name)
        host.addProperty(entity, "freezeParenthood", tm.kBoolean)
        host.setBoolean(entity, "freezeParenthood", False)
        return entity

    def noteOn(self, event):
        if has_true(event.instrument, "freezeParenthood"):
            self._frozen = freeze(event.scene, tm.scene.findParenthood(event.note["child"]))
        return tm.kSuccess

    def noteOff(self, event):
        if self._frozen:
            freeze(event.scene, self._frozen, False)
            self._frozen = []
        return tm.kSuccess


def add_pressure(entity):
    """The instrument's own pressure, a factor on the notes' pressure."""
    host.addProperty(entity, "pressure", tm.kScalar)
    host.setScalar(entity, "pressure", 1.0)


def has_true(entity, name):
    """Whether the entity has the Boolean property and it is set."""
    return name in entity and entity[name]


def freeze(solver, entities, value=True):
    """Freezes (or thaws) the links of the entities; returns the entities."""
    physics = fn.Physics(solver)
    for entity in entities:
        physics.getLink(entity).setFrozen(value)
    return entities


def target_position(event):
    """The translation to where the note's channel, from the rest pose of the
    note's frame on its child, puts the child."""
    note = event.note
    offset = fn.Clip(event.clip).evaluateVector(note, "linearPosition", event.time)
    rest = note["restFrame"] * note["childFrame"]
    return tm.types.Matrix.fromTranslation(offset + rest.translation())


def channel_length(event):
    """The length of the note's linearPosition channel at the event's time."""
    note = event.note
    return fn.Clip(event.clip).evaluateVector(note, "linearPosition", event.time).length()


def is_start(event):
    """Whether the event falls on the note's first frame."""
    return int(event.time) == event.note["start"]


def store_rest(event, link):
    """The link's pose as the note's rest frame, on the note's first frame."""
    if is_start(event):
        event.note["restFrame"] = link.getPose()


def set_enabled(joints, value):
    for joint in joints:
        joint.setEnabled(value)


def with_joints(store):
    """Hands the operation the note's stored joint (or list of joints) from
    the dictionary its module holds under the name `store`, and answers
    kFailure for a note without one (its set-up never ran)."""

    def decorate(operation):
        @functools.wraps(operation)
        def run(self, event):
            # Looked up by name at each call: a hot reload puts back the old dictionary.
            joints = operation.__globals__[store].get(event.note)
            if joints is None or joints == []:
                return tm.kFailure
            return operation(self, event, joints)

        return run

    return decorate


def register(cls):
    """Registers a new instance of the class under its name."""
    tm.instrument.register(cls.name, cls())


def unregister(cls):
    tm.instrument.unregister(cls.name)
