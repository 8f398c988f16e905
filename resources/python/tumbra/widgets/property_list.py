"""An editable list of an entity's properties, one widget per item."""

import dataclasses

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra import icons, layout
from tumbra.widgets.scalar3_option_widget import Scalar3OptionWidget

# Key to (type of its value, required); "type" takes any value.
ITEM_SCHEMA = {
    "name": (str, True),
    "label": (str, True),
    "type": (object, True),
    "min": (object, False),
    "max": (object, False),
    "items": (list, False),
    "help": (str, False),
    "icon": (int, False),
}
ITEM_COUNT = 8
CHECK_BUTTON_SIZE = 20
LABEL_GAP = 8


@dataclasses.dataclass
class ReturnValue:
    edited: bool = False
    editing: bool = False
    name: str = ""
    value: object = None
    typ: object = None


def _check_items(items):
    assert items, "No items"
    # The optional "tooltip" is no key of the schema.
    keys = len([key for key in items[0] if key != "tooltip"])
    assert keys == ITEM_COUNT, "%d != %d" % (keys, ITEM_COUNT)
    for item in items:
        for key, (kind, required) in ITEM_SCHEMA.items():
            assert not required or key in item, "Missing '%s'" % key
            value = item.get(key)
            assert value is None or isinstance(value, kind), "%s != %s" % (type(value), kind)


def _make_scalar(parent, item, _entity):
    return tm.widgets.SliderScalar(parent, item["label"], item.get("min"), item.get("max"))


def _make_integer(parent, item, _entity):
    return tm.widgets.SliderInteger(parent, item["label"], item.get("min"), item.get("max"))


def _make_check_button(parent, item, _entity):
    icon = item.get("icon")
    return tm.widgets.CheckButton(parent, icons.Cube if icon is None else icon, CHECK_BUTTON_SIZE)


def _make_scalar3(parent, item, entity):
    return Scalar3OptionWidget(parent, item["label"], item.get("min"), item.get("max"), entity)


def _make_color(parent, item, _entity):
    return tm.widgets.ColorPicker(parent, item["label"])


def _make_enum(parent, item, _entity):
    pairs = item.get("items") or []
    return tm.widgets.SliderEnum(parent, item["label"], [index for index, _name in pairs],
                                 [name for _index, name in pairs])


# Item type to (make the widget, read the property, the property type).
KINDS = {
    "Scalar": (_make_scalar, tm.properties.getScalar, tm.kScalar),
    "Integer": (_make_integer, tm.properties.getInteger, tm.kInteger),
    "Boolean": (_make_check_button, tm.properties.getBoolean, tm.kBoolean),
    "Scalar3": (_make_scalar3, tm.properties.getScalar3, tm.kScalar3),
    "Color": (_make_color, tm.properties.getColor, tm.kColor),
    "Enum": (_make_enum, tm.properties.getEnum, tm.kEnum),
}


class PropertyList(tm.widgets.Widget):
    def __init__(self, parent, entity, items):
        assert tm.registry.valid(entity), "PropertyList was passed a bad entity, this is a bug"
        _check_items(items)
        super().__init__(parent)
        self._entity = entity
        self._items = items
        self.setFlexDirection(tm.layout.FlexDirection.Column)
        self.setFlexGrow(1)
        self.setPadding(px(5))
        self.setGap(px(3))
        self._widgets = []
        for item in items:
            kind = KINDS.get(item["type"])
            widget = None if kind is None else kind[0](self, item, entity)
            if widget is not None:
                widget.setTooltip(item.get("tooltip", ""))
            self._widgets.append(widget)

    def draw(self):
        """The last report of this frame: which property an edit changes, and to what."""
        result = ReturnValue()
        for item, widget in zip(self._items, self._widgets):
            name, kind = item["name"], KINDS.get(item["type"])
            if widget is None:
                print("Could not draw %s" % name)
                continue
            _make, read, typ = kind
            report = self._draw_one(widget, item, read(self._entity, name))
            if report is not None:
                edited, editing, value = report
                result = ReturnValue(edited, editing, name, value, typ)
            if widget.isHovered():
                layout.set_tooltip(widget.getTooltip())
        return result

    def _draw_one(self, widget, item, value):
        """(edited, editing, new value) when the widget reports, else None."""
        if isinstance(widget, tm.widgets.CheckButton):
            clicked = widget.draw(value)
            self._draw_check_label(widget, item["label"])
            return (True, False, not value) if clicked else None
        drawn = widget.draw(value)
        if isinstance(widget, tm.widgets.ColorPicker):
            return (True, False, drawn.value) if drawn.edited else None
        return (drawn.edited, drawn.editing, drawn.value) if drawn.edited or drawn.editing else None

    def _draw_check_label(self, widget, label):
        top_left, bottom_right = widget.getTopLeft(), widget.getBottomRight()
        height = imgui.CalcTextSize(label).y
        position = ImVec2(bottom_right.x + px(LABEL_GAP), (top_left.y + bottom_right.y - height) / 2)
        self.getDrawList().AddText(position, 0xFFFFFFFF, label)
