"""Gizmos: interactive tools laid over a panel, in practice the viewport.

A gizmo draws overlays every frame, receives the panel's window events before
hotkeys and modal operators, and changes the scene only through operators, so
that every edit is undoable. Its option records belong to its class: a value
set once holds for every instance until set again.

Dragging convention: while dragging, a gizmo executes its operator with
`undoable=False` on every move; on release it executes it once more, not
undoable, with the value of the press, and then undoable with the final value,
so that the undo queue holds one step for the whole drag.
"""

import logging
import sys

import tumbrac as tm

import shared
import tracy
from shared import px
from tumbra import hotkeys, layout, util
from tumbra.operator import (  # noqa: F401 (the option records are shared with operators)
    BooleanOption,
    Context,
    EntityOption,
    EnumOption,
    GenericOption,
    IntegerOption,
    Modifier,
    ScalarOption,
    StringOption,
    get_context,
    hot_reload,
)
from tumbra.types import EnumItem
from tumbra.widgets.enum_widget import EnumWithLabelWidget
from tumbra.widgets.text_field import TextField

log = logging.getLogger(__name__)

Edge = tm.layout.Edge
Gutter = tm.layout.Gutter
Position = tm.layout.Position

MOUSE_BUTTONS = ("LEFTMOUSE", "MIDDLEMOUSE", "RIGHTMOUSE")
SIDEBAR_WIDTH = 200
SIDEBAR_MARGIN = 5

# Gizmo name to class, in registration order; an unregistered gizmo keeps its
# key with None, so that registering it again keeps its place.
g_registered_gizmos = {}


def install():
    util.register_all("tumbra.gizmos")


def uninstall():
    pass


def register(cls):
    assert g_registered_gizmos.get(cls.name) is None, "%s (%s) already registered" % (cls, cls.name)
    g_registered_gizmos[cls.name] = cls
    if hot_reload():
        shared.__reload__(sys.modules[cls.__module__])


def unregister(cls):
    assert g_registered_gizmos.get(cls.name) is not None, "%s not registered" % cls
    g_registered_gizmos[cls.name] = None


def find(name):
    return g_registered_gizmos.get(name)


def registered_class(name):
    cls = find(name)
    if cls is None:
        raise RuntimeError("Could not find gizmo '%s'" % name)
    return cls


def option_record(cls, option):
    return next((record for record in cls.options if record["name"] == option), None)


def get_option(name, option):
    """The current value of a gizmo's option, or None when it has no such option."""
    record = option_record(registered_class(name), option)
    return None if record is None else record["default"]


def set_option(name, option, value):
    """Sets the current value of a gizmo's option for every instance."""
    record = option_record(registered_class(name), option)
    if record is None:
        raise KeyError("'%s' has no option '%s'" % (name, option))
    old = record["default"]
    assert isinstance(value, type(old)), "%s != %s" % (type(value), type(old))
    record["default"] = value


def selection_lead():
    return tm.registry.ctx("Selection").lead


def fill_parent(node):
    """Absolutely positioned with all four edges at 0."""
    node.setPositionType(Position.Absolute)
    for edge in (Edge.Left, Edge.Top, Edge.Right, Edge.Bottom):
        node.setPosition(0, edge=edge)


def sidebar(parent, side):
    """A column along one side of the parent."""
    node = tm.layout.Node(parent)
    node.setPositionType(Position.Absolute)
    for edge in (side, Edge.Top, Edge.Bottom):
        node.setPosition(px(SIDEBAR_MARGIN), edge=edge)
    node.setWidth(px(SIDEBAR_WIDTH))
    node.setPadding(px(SIDEBAR_MARGIN))
    return node


def docstring_line(cls):
    doc = (cls.__doc__ or "").strip()
    return doc.splitlines()[0] if doc else ""


class GizmoOptions(tm.widgets.Widget):
    """The left sidebar's panel of a gizmo's options."""

    def __init__(self, parent, gizmo=None):
        super().__init__(parent)
        self.gizmo = gizmo
        self.tooltip = ""
        self.option_widgets = []
        self.setMinHeight(px(50))
        self.setGap(px(2))
        self.header = tm.layout.Node(self)
        self.header.setGap(px(2))
        self.name_field = TextField(self.header)
        self.shortcut_field = TextField(self.header)
        for field in (self.name_field, self.shortcut_field):
            field.setHeight(px(20))
        self.body = tm.layout.Node(self)
        self.body.setGap(px(2))
        self.body.setFlexGrow(1)

    @tracy.zone("GizmoOptions.update")
    def update(self):
        self.tooltip = ""
        self.shortcut_field.hide()
        for _record, widget, _tooltip in self.option_widgets:
            self.body.removeChild(widget)
        self.option_widgets = []
        gizmo = self.gizmo
        if gizmo is None:
            return
        self.tooltip = docstring_line(type(gizmo)) or gizmo.label or type(gizmo).__name__
        for record in gizmo.options:
            widget = self.option_widget(record)
            if widget is not None:
                self.option_widgets.append((record, widget, record.get("help", "")))
        if hotkeys.find(gizmo.name):
            self.shortcut_field.show()

    def option_widget(self, record):
        """The widget editing one option record, or None for a type without one."""
        kind, label = record["type"], record["label"]
        if kind == "Boolean":
            widget = tm.widgets.SliderBoolean(self.body, label)
        elif kind == "Generic":
            widget = TextField(self.body)
        elif kind == "Scalar":
            widget = tm.widgets.SliderScalar(self.body, label, record["min"], record["max"])
        elif kind == "Integer":
            widget = tm.widgets.SliderInteger(self.body, label, record["min"], record["max"], "{}")
        elif kind == "Enum":
            widget = self.enum_widget(record)
        elif kind == "String":
            widget = None
        else:
            print("Unknown gizmo option type '%s'" % kind)
            widget = None
        return widget

    def enum_widget(self, record):
        items = list(record["items"])
        if not items:
            return None
        if all(isinstance(item, str) for item in items):
            return tm.widgets.SliderEnum(self.body, record["label"], list(range(len(items))), items)
        if all(isinstance(item, EnumItem) for item in items):
            self.body.setGap(px(3) + 0.5)
            return EnumWithLabelWidget(self.body, items, small=False)
        return None

    @tracy.zone("GizmoOptions.draw")
    def draw(self):
        super().draw()
        gizmo = self.gizmo
        if gizmo is None:
            self.name_field.draw("Gizmo", "No Gizmo")
            return
        self.name_field.draw("Gizmo", gizmo.label)
        if self.name_field.isHovered():
            layout.set_tooltip(self.tooltip)
        if self.shortcut_field.isVisible():
            self.shortcut_field.draw("Shortcut", ", ".join(hotkeys.find(gizmo.name)))
        for record, widget, tooltip in self.option_widgets:
            if not record["hidden"]:
                self.draw_option(record, widget, tooltip)

    def draw_option(self, record, widget, tooltip):
        kind, value = record["type"], record["default"]
        if kind == "Boolean":
            if widget.draw(value):
                record["default"] = not value
        elif kind == "Generic":
            shown = "%.2f" % value if isinstance(value, float) else str(value)
            widget.draw(util.camel_to_title(record["name"]), shown)
        elif isinstance(widget, EnumWithLabelWidget):
            result = widget.draw(value)
            if result.edited:
                record["default"] = result.value
            tooltip = result.tooltip or tooltip
        else:
            result = widget.draw(value)
            if result.edited:
                record["default"] = result.value
        if widget.isHovered() and tooltip:
            layout.set_tooltip(tooltip)


class Gizmo(tm.widgets.Widget):
    """Interactive and visual UI"""

    name = "gizmo"
    label = "Gizmo"
    icon = "Cube"
    clip = False
    options = []
    _tooltip = ""

    def __init__(self, parent):
        super().__init__(parent)
        fill_parent(self)
        self.left_sidebar = sidebar(self, Edge.Left)
        self.right_sidebar = sidebar(self, Edge.Right)
        self.gizmo_options = GizmoOptions(self.left_sidebar, self)
        self.gizmo_options.update()
        self.last_lead = tm.registry.null

    def get_left_sidebar(self):
        return self.left_sidebar

    def get_right_sidebar(self):
        return self.right_sidebar

    def draw_with_context(self, context):
        self.gizmo_options.draw()

    def modal(self, event):
        """Routes a window event to its handler; True when handled."""
        if event.device == "KEYBOARD":
            if event.value == "PRESS":
                return self.on_keyboard_press(event)
            if event.value == "RELEASE":
                return self.on_keyboard_release(event)
            return False
        if event.type in MOUSE_BUTTONS:
            if event.value == "PRESS":
                return self.on_mouse_press(event)
            if event.value == "RELEASE":
                return self.on_mouse_release(event)
            return False
        if event.type == "MOUSEMOVE":
            return self.on_mouse_move(event)
        return False

    def on_selection_changed(self):
        pass

    def on_mouse_press(self, event):
        return False

    def on_mouse_move(self, event):
        return False

    def on_keyboard_press(self, event):
        return False

    def on_keyboard_release(self, event):
        return False

    def on_mouse_release(self, event):
        # The selection is changed by an operator that runs after the press
        # was handled, so the change shows first at the release.
        lead = selection_lead()
        if lead != self.last_lead:
            self.last_lead = lead
            self.on_selection_changed()
        return False

    @classmethod
    def set_tooltip(cls, tooltip):
        cls._tooltip = tooltip

    @classmethod
    def get_tooltip(cls):
        return cls._tooltip or docstring_line(cls)

    def parse_options(self):
        """Option name to current value; an optional option without a value is left out."""
        parsed = {}
        for record in self.options:
            record["original"] = record["default"]
            key = record["name"]
            if key in parsed or (record["optional"] and "value" not in record):
                continue
            parsed[key] = record["default"]
        return parsed

    def _draw(self, context):
        if not self.clip:
            self.draw_with_context(context)
            return
        drawlist = self.getDrawList()
        drawlist.PushClipRect(self.getTopLeft(), self.getBottomRight(), True)
        try:
            self.draw_with_context(context)
        finally:
            drawlist.PopClipRect()
