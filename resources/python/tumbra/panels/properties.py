"""The properties panel: the selection lead's properties as collapsible sections, laid out
as its archetype's description says. Every edit runs `setAttr`; a drag writes live without
undo and leaves one undo step when it ends."""

import math
import os
import traceback

import imgui
import tumbrac as tm
from tumbrac import types as t
from tumbrac import widgets as tw

from shared import px
from tumbra import disk, layout, operator, util
from tumbra.widgets.collapsing_header import CollapsingHeader
from tumbra.widgets.text_field import TextField

host = tm.host.getInterface()

# Archetype name to section label to whether it is open, for the run; "transform" is the
# markers' Transform section.
g_section_opened = {"transform": False}


def developer():
    return bool(os.environ.get("TUMBRA_PYTHON_DEVELOPER"))


def read(entity, name, kind):
    """The value through the host's getter of the type name `kind`."""
    getter = getattr(host, "get" + GETTER_NAMES.get(kind, ""), None)
    if getter is None or kind not in GETTER_NAMES:
        raise ValueError("No type for %s" % name)
    return getter(entity, name)


def set_attr(name, value, kind, undoable=True):
    # Positional: the operator's first option is called "name" as well.
    operator.execute("setAttr", name, value, getattr(tm.PropertyType, "k" + kind), undoable=undoable)


def to_vector(values):
    return None if values is None else t.Vector(*values)


def degrees(values):
    return None if values is None else [math.degrees(v) for v in values]


class Row:
    """One property's widget. Subclasses make and draw the widget of their types."""

    def __init__(self, parent, name, label, kind, definition):
        self.name = name
        self.kind = kind
        self.tooltip = definition.get("help", "")
        self.writable = definition.get("writable", True)
        self.animatable = definition.get("animatable", False)
        self.widget = self.make(parent, label, definition)

    def draw(self, entity, editable):
        self.edit(read(entity, self.name, self.kind), editable)
        if self.tooltip and self.widget.isHovered():
            layout.set_tooltip(self.tooltip)


class ScalarRow(Row):
    def make(self, parent, label, definition):
        return tw.SliderScalar(parent, label, minVal=definition.get("min"), maxVal=definition.get("max"))

    def edit(self, value, editable):
        result = self.widget.draw(value, editable=editable)
        self.commit(result, value)

    def commit(self, result, value, convert=lambda v: v):
        """Applies a drag live without undo; when it ends, writes the value from before the
        drag without undo and the final one with undo, so one undo step spans the drag."""
        if result.editing and result.value != value:
            set_attr(self.name, convert(result.value), self.kind, undoable=False)
        if result.edited:
            set_attr(self.name, convert(result.clickValue), self.kind, undoable=False)
            set_attr(self.name, convert(result.value), self.kind)


class TripleRow(ScalarRow):
    def make(self, parent, label, definition):
        return tw.SliderScalar3(parent, label, minVal=to_vector(definition.get("min")),
                                maxVal=to_vector(definition.get("max")))


class AngleTripleRow(ScalarRow):
    """Euler rotations shown in degrees."""

    def make(self, parent, label, definition):
        return tw.SliderScalar3(parent, label, minVal=to_vector(degrees(definition.get("min"))),
                                maxVal=to_vector(degrees(definition.get("max"))))

    def edit(self, value, editable):
        shown = t.Vector(*degrees((value.x, value.y, value.z)))
        result = self.widget.draw(shown, editable=editable)
        self.commit(result, shown, lambda v: t.Euler(math.radians(v.x), math.radians(v.y), math.radians(v.z)))


class WholeRow(Row):
    """Integers and enumerations: one undoable write when an edit ends."""

    def make(self, parent, label, definition):
        if self.kind == "Enum":
            items = definition.get("items", [])
            return tw.SliderEnum(parent, label, [i for i, _ in items], [n for _, n in items])
        return tw.SliderInteger(parent, label, minVal=definition.get("min"), maxVal=definition.get("max"))

    def edit(self, value, editable):
        result = self.widget.draw(value, editable=editable)
        if result.edited:
            set_attr(self.name, result.value, self.kind)


class BooleanRow(Row):
    def make(self, parent, label, definition):
        return tw.SliderBoolean(parent, label)

    def edit(self, value, editable):
        if self.widget.draw(value, editable=editable) and editable:
            set_attr(self.name, not value, self.kind)


class TextRow(Row):
    """Strings and entities, shown only."""

    def make(self, parent, label, definition):
        self.label = label
        return TextField(parent, label_width=70 if self.kind == "String" else 90)

    def edit(self, value, editable):
        self.widget.draw(self.label, str(value))


class MatrixRow(Row):
    def make(self, parent, label, definition):
        return tw.Text(parent, "")

    def edit(self, value, editable):
        self.widget.setText("Matrix: %s" % value)
        self.widget.draw()


ROWS = {
    "Scalar": ScalarRow, "Linear": ScalarRow, "Angular": ScalarRow, "Time": ScalarRow,
    "Integer": WholeRow, "Enum": WholeRow,
    "Linear3": TripleRow, "Scalar3": TripleRow, "Angular3": AngleTripleRow,
    "Boolean": BooleanRow, "String": TextRow, "Entity": TextRow, "Matrix4": MatrixRow,
}
GETTER_NAMES = {kind: "Matrix" if kind == "Matrix4" else kind for kind in ROWS}
# Run-time types of dynamic properties to the row that shows them.
DYNAMIC_ROWS = {
    tm.PropertyType.kScalar: "Scalar", tm.PropertyType.kLinear: "Linear", tm.PropertyType.kAngular: "Angular",
    tm.PropertyType.kScalar3: "Scalar3", tm.PropertyType.kLinear3: "Linear3",
    tm.PropertyType.kAngular3: "Angular3", tm.PropertyType.kBoolean: "Boolean",
}


class Section:
    def __init__(self, parent, label):
        self.label = label
        self.header = CollapsingHeader(parent, label)
        self.rows = []


class Properties(layout.Panel):
    Background = 0xFF222222
    Focusable = True
    UpdateOn = (tm.UiChange.Selection, tm.UiChange.Topology, tm.UiChange.RemovedUnremoved)

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setMinWidth(px(150))
        self.setFlexGrow(1)
        self.header = PropertiesHeader("propertiesHeader", self)
        self.scroll = layout.ScrollArea("propertiesScrollArea", self)
        self.scroll.container().setGap(0)
        self.reset()

    def reset(self):
        container = self.scroll.container()
        container.removeAllChildren()
        self.transform = Section(container, "Transform")
        self.entity = tm.registry.null
        self.archetype = ""
        self.sections = []
        self.duration = None

    def update(self):
        self.reset()
        lead = tm.registry.ctx("Selection").lead
        if not tm.registry.valid(lead):
            return
        archetype = tm.registry.archetypeName(lead)
        description = disk.archetypes.get(archetype)
        if description is None:
            return
        self.entity, self.archetype = lead, archetype
        opened = g_section_opened.setdefault(archetype, {})
        for label in description["panels"].get("__openByDefault__", []):
            opened.setdefault(label, True)
        container = self.scroll.container()
        if not tm.registry.isA(lead, tm.kMarker):
            self.transform.header.hide()  # drawn for markers only: no empty room above the rest
        elif g_section_opened["transform"]:
            self.add_transform_rows(container)
        panels = description["panels"]
        for label in panels["__order__"]:
            self.add_section(container, label, panels.get(label, []), description["properties"])
        if tm.registry.isA(lead, tm.kAnyClip):
            self.duration = Section(container, "Extras")
            self.duration.rows.append(tw.SliderScalar(container, "Duration"))
        self.add_dynamic_section(container)

    def add_transform_rows(self, container):
        for channel, unit in (("translate", "cm"), ("rotate", "deg")):
            for axis in "xyz":
                label = "%s %s#%d" % (util.nice_name(channel), axis.upper(), int(self.entity))
                self.transform.rows.append(tw.SliderScalar(container, label, fmt="{:.2f} %s" % unit))

    def add_section(self, container, label, names, definitions):
        """A section header and, when it is open, a row per shown property of `names`."""
        section = Section(container, label)
        self.sections.append(section)
        if not g_section_opened[self.archetype].get(label, False):
            return
        for name in names:
            definition = definitions.get(name)
            if not name or definition is None or definition.get("type") not in ROWS:
                continue
            kind = definition["type"]
            label = definition.get("label", util.nice_name(name))
            section.rows.append(ROWS[kind](container, name, label, kind, definition))

    def add_dynamic_section(self, container):
        """Properties added at run time, editable and animatable, by their run-time type."""
        definitions = {}
        for name in tm.properties.ls(self.entity, dynamic=True):
            kind = DYNAMIC_ROWS.get(tm.properties.getType(self.entity, name))
            if kind is not None:
                definitions[name] = {"type": kind, "animatable": True}
        if definitions:
            self.add_section(container, "Dynamic", list(definitions), definitions)

    def draw(self):
        super().draw()
        if self.entity == tm.registry.null:
            return
        if not tm.registry.valid(self.entity):
            print("For some reason, Properties tried drawing a non-valid entity")
            self.request_update()
            return
        drawlist = self.getDrawList()
        drawlist.PushClipRect(self.scroll.getTopLeft(), self.scroll.getBottomRight(), True)
        imgui.PushClipRect(self.scroll.getTopLeft(), self.scroll.getBottomRight(), True)
        try:
            self.draw_sections()
        except Exception:
            traceback.print_exc()
            self.request_update()
        finally:
            # The list's first, so that the interface's pop restores the window's clip.
            drawlist.PopClipRect()
            imgui.PopClipRect()

    def toggle(self, key, store):
        store[key] = not store.get(key, False)
        self.request_update()

    def draw_sections(self):
        if tm.registry.isA(self.entity, tm.kMarker):
            self.draw_transform()
        opened = g_section_opened.setdefault(self.archetype, {})
        animating = tm.scene.getCurrentIndex() > 0
        for section in self.sections:
            is_open = opened.get(section.label, False)
            if section.header.draw(is_open):
                self.toggle(section.label, opened)
            for row in section.rows if is_open else ():
                # Away from the first frame only animatable properties can be edited.
                row.draw(self.entity, row.writable and (row.animatable or not animating))
        if self.duration is not None and tm.registry.isA(self.entity, tm.kAnimationClip):
            self.duration.header.draw(True)
            self.duration.rows[0].draw(self.entity["end"] - self.entity["start"], editable=False)

    def draw_transform(self):
        if self.transform.header.draw(g_section_opened["transform"]):
            self.toggle("transform", g_section_opened)
        if not self.transform.rows:
            return
        matrix = tm.physics.getMatrix(self.entity)
        translation = tm.math.toTranslation(matrix)
        rotation = tm.math.toEulerRotation(matrix)
        values = [translation.x, translation.y, translation.z]
        values += degrees((rotation.x, rotation.y, rotation.z))
        for slider, value in zip(self.transform.rows, values):
            slider.draw(value, editable=False)


class PropertiesHeader(layout.Panel):
    """The lead's archetype and name."""

    Background = 0xFF333333
    UpdateOn = (tm.UiChange.Selection, tm.UiChange.Topology)

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setHeight(px(30))
        self.setPadding(px(5))
        self.label, self.text = "", "Nothing selected"
        self.field = TextField(self, label_width=0)

    def update(self):
        lead = tm.registry.ctx("Selection").lead
        self.label, self.text = "", "Nothing selected"
        if tm.registry.valid(lead):
            self.label = tm.archetypes.fromEntity(lead).getTypeName()
            name = tm.scene.getName(lead)
            self.text = "%s <%d>" % (name, int(lead)) if developer() else name
        self.removeChild(self.field)
        self.field = TextField(self, label_width=imgui.CalcTextSize(self.label).x)

    def draw(self):
        super().draw()
        self.field.draw(self.label, self.text)
