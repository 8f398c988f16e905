"""The options of "options.json" by section, edited through the operator
"setOption"."""

import imgui
import tumbrac as tm

from shared import px
from tumbra.panels.tools import within
from tumbra import disk, layout, operator, util
from tumbra.widgets.collapsing_header import CollapsingHeader
from tumbra.widgets.slider_enum import SliderEnum
from tumbra.widgets.slider_number import SliderNumber
from tumbra.widgets.text_field import TextField

HOST = tm.host.getInterface()
WIDGET_TYPES = ("Boolean", "Float", "Enum", "Integer", "String", "Path")
# The host's getter of each option type.
GETTERS = {
    "Boolean": "getBooleanOption",
    "Integer": "getIntegerOption",
    "Enum": "getIntegerOption",
    "Float": "getScalarOption",
    "Scalar": "getScalarOption",
    "String": "getStringOption",
    "Path": "getStringOption",
}


def read(key, kind, default):
    if kind not in GETTERS:
        raise ValueError("No type for %s" % key)
    return getattr(HOST, GETTERS[kind])(key, default)


def write(key, value, kind):
    operator.execute("setOption", key=key, value=value, type=kind, undoable=False)


class Row:
    """One option's widget, its label and help."""

    def __init__(self, parent, key, definition):
        self.key, self.kind, self.default = key, definition["type"], definition["default"]
        self.label = definition.get("label") or util.camel_to_title(key)
        self.help = definition.get("help", "")
        if self.kind == "Enum":
            items = [(index, name) for index, name in enumerate(definition["items"])]
            self.widget = SliderEnum(parent, self.label, items)
        elif self.kind in ("String", "Path"):
            self.widget = TextField(parent, label_width=120)
        else:
            self.widget = SliderNumber(parent, self.label)

    def draw(self):
        value = read(self.key, self.kind, self.default)
        if self.kind in ("String", "Path"):
            self.widget.draw(self.label, value)
        elif self.kind == "Boolean":
            self.widget.draw(bool(value))
            if self.widget.isClicked():
                write(self.key, not value, self.kind)
        else:
            changed, new_value = self.widget.draw(value)
            # An integer follows the drag frame by frame; the others commit once the edit ends.
            dragging = self.kind == "Integer" and self.widget.isActive() and new_value != value
            if changed or dragging:
                write(self.key, new_value, self.kind)
        if self.help and self.widget.isHovered():
            imgui.SetTooltip(self.help)


class OptionsScrollArea(layout.ScrollArea):
    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.container().setGap(0)
        self.sections = []

    def update(self):
        super().update()
        container = self.container()
        container.removeAllChildren()
        self.sections = []
        sections, definitions = disk.options["panel"], disk.options["option"]
        for label in sections["__order__"]:
            header = CollapsingHeader(container, label)
            rows = []
            for key in sections.get(label, ()):
                if key.startswith("#"):
                    continue
                if key not in definitions:
                    print("Missing %s" % key)
                    continue
                if definitions[key]["type"] in WIDGET_TYPES:
                    rows.append(Row(container, key, definitions[key]))
            self.sections.append((header, rows))

    def draw(self):
        for header, rows in self.sections:
            header.draw(opened=True)
            for row in rows:
                if within(row.widget, self.scrollarea):
                    row.draw()
        super().draw()


class Options(layout.Panel):
    Background = 0xFF222222
    Focusable = True

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexGrow(1)
        self.rows = OptionsScrollArea("optionsScrollArea", self)
