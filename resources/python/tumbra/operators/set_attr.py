"""Setting one property on several entities through the host."""

import tumbrac as tm

from tumbra.operator import DEBUG, INFO, BooleanOption, GenericOption, Operator, StringOption
from tumbra.operators import registrar
from tumbra.operators.entities import by_name, from_names, names_of

host = tm.host.getInterface()

# The host's getter and setter of each property type it can set.
ACCESSORS = {
    tm.kInteger: ("getInteger", "setInteger"),
    tm.kEnum: ("getEnum", "setEnum"),
    tm.kScalar: ("getScalar", "setScalar"),
    tm.kLinear: ("getLinear", "setLinear"),
    tm.kScalar3: ("getScalar3", "setScalar3"),
    tm.kAngular: ("getAngular", "setAngular"),
    tm.kAngular3: ("getAngular3", "setAngular3"),
    tm.kLinear3: ("getLinear3", "setLinear3"),
    tm.kBoolean: ("getBoolean", "setBoolean"),
    tm.kTime: ("getTime", "setTime"),
    tm.kMatrix4: ("getMatrix", "setMatrix"),
    tm.kReference: ("getReference", "setReference"),
    tm.kEntity: ("getEntity", "setEntity"),
    tm.kColor: ("getColor", "setColor"),
}


def accessors(typ):
    if typ not in ACCESSORS:
        raise TypeError("Unrecognised type '%s'" % typ)
    getter, setter = ACCESSORS[typ]
    return getattr(host, getter), getattr(host, setter)


def same_archetype_as_lead(entities):
    lead = tm.registry.archetype(entities[-1])
    return [entity for entity in entities if tm.registry.archetype(entity) == lead]


class SetAttr(Operator):
    name = "setAttr"
    label = "Set Attribute"
    is_internal = True
    is_undoable = True
    options = [
        StringOption("name"),
        GenericOption("value"),
        GenericOption("type", -1, optional=True),
        GenericOption("entities", optional=True),
        BooleanOption("undoable", True, optional=True, help="Tell the host to make this attribute change undoable"),
    ]

    def execute(self, context):
        opts = self.parse_options()
        self.attribute, self.value = opts["name"], opts["value"]
        self.undoable = opts.get("undoable", True)
        level = INFO if self.undoable else DEBUG
        for missing, why in ((not self.attribute, "Missing `name` field"), (self.value is None, "No value")):
            if missing:
                self.report(why, level)
                return self.Cancelled
        entities = opts.get("entities") or tm.scene.getSelection()
        if not entities:
            return self.Cancelled
        entities = same_archetype_as_lead(entities)
        if not entities:
            self.report("No entity", level)
            return self.Cancelled
        typ = opts.get("type", -1)
        if typ == -1:
            typ = host.getType(entities[0], self.attribute)
        self.get, self.set = accessors(typ)
        self.names = names_of(entities)
        self.before = []
        for entity in entities:
            self.before.append(self.get(entity, self.attribute))
            self.report("Op 'SetAttr' -> %s.%s = %s" % (entity, self.attribute, self.value), level)
        for entity in entities:
            self.set(entity, self.attribute, self.value, self.undoable)
        return self.Finished

    def undo(self):
        for name, value in zip(self.names, self.before):
            entity = by_name(name)
            if entity is not None:
                self.set(entity, self.attribute, value)

    def redo(self):
        for entity in from_names(self.names):
            self.set(entity, self.attribute, self.value, self.undoable)


register, unregister = registrar(SetAttr)
