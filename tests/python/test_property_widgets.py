"""The property editors of tumbra.widgets (the property list, the colour and three-component
editors) edited with a scripted mouse on the headless screen. A property list's reports are
applied as the properties panel does, through "setAttr" (a stand-in setting the property through
the host undoably): a drag stages its values without undo, and its release stages the value from
before the drag and commits the final one, leaving one undo step that restores the property."""

import contextlib
import io

import pytest
import tumbrac as tm
from current_scene import scene  # noqa: F401 (a fixture)
from operator_doubles import RUNS, undo_queue  # noqa: F401 (fixtures)
from tumbra import layout, operator
from tumbra.widgets.color_option_widget import ColorOptionWidget, ColorReturnValue
from tumbra.widgets.property_list import ITEM_COUNT, ITEM_SCHEMA, PropertyList, ReturnValue
from tumbra.widgets.scalar3_option_widget import Scalar3OptionWidget, Scalar3ReturnValue
from tumbrac import properties as props
from tumbrac import types as t
from imgui_input import imgui_io  # noqa: F401 (a fixture)
from widget_frames import surface  # noqa: F401 (a fixture)
from widget_gestures import screen  # noqa: F401 (a fixture)

LEFT, TOP, WIDTH = 100, 100, 400
READ = {tm.kScalar: props.getScalar, tm.kInteger: props.getInteger, tm.kEnum: props.getEnum,
        tm.kBoolean: props.getBoolean, tm.kScalar3: props.getScalar3, tm.kColor: props.getColor}


def item(name, typ, **extra):
    """A full item: the eight keys of the schema, then `extra` (which may add "tooltip")."""
    made = {"name": name, "label": name.title(), "type": typ, "min": None, "max": None, "items": None,
            "help": "", "icon": None}
    made.update(extra)
    return made


@pytest.fixture
def entity(scene):
    made = tm.scene.create(tm.kMarker, "edited")
    for name, typ in (("amount", tm.kScalar), ("count", tm.kInteger), ("choice", tm.kEnum),
                      ("flag", tm.kBoolean), ("offset", tm.kScalar3), ("tint", tm.kColor)):
        props.add(made, name, typ)
    props.setScalar(made, "amount", 2.0)
    props.setInteger(made, "count", 3)
    props.setEnum(made, "choice", 1)
    props.setScalar3(made, "offset", t.Vector(0.5, 0.5, 0.5))
    return made


def place(widget, top=TOP):
    widget.setPositionType(tm.layout.Position.Absolute)
    widget.setPosition(LEFT, edge=tm.layout.Edge.Left)
    widget.setPosition(top, edge=tm.layout.Edge.Top)
    widget.setWidth(WIDTH)
    return widget


class Panel:
    """Applies a property list's reports to its entity as the properties panel does."""

    def __init__(self, entity, plist):
        self.entity, self.plist = entity, plist
        self.before = None
        self.reports = []

    def draw(self):
        report = self.plist.draw()
        self.reports.append(report)
        if report.name:
            self.apply(report)
        return report

    def set(self, report, value, undoable):
        # Positional: the options name and type would clash with execute's own arguments.
        operator.execute("setAttr", report.name, value, report.typ, [self.entity], undoable=undoable)

    def apply(self, report):
        if report.editing and not report.edited:
            if self.before is None:
                self.before = READ[report.typ](self.entity, report.name)
            self.set(report, report.value, False)
        if report.edited:
            if self.before is not None:
                self.set(report, self.before, False)
                self.before = None
            self.set(report, report.value, True)


def middle(widget):
    top_left, bottom_right = widget.getTopLeft(), widget.getBottomRight()
    return ((top_left.x + bottom_right.x) / 2, (top_left.y + bottom_right.y) / 2)


ITEMS = [
    item("amount", "Scalar", min=0.0, max=10.0, tooltip="How much"),
    item("count", "Integer", min=0, max=10),
    item("choice", "Enum", items=[(0, "Off"), (1, "Low"), (2, "High")]),
    item("flag", "Boolean"),
    item("offset", "Scalar3", min=t.Vector(-1, -1, -1), max=t.Vector(1, 1, 1)),
    item("tint", "Color"),
]


@pytest.fixture
def panel(screen, entity, undo_queue):
    plist = place(PropertyList(screen.root, entity, ITEMS))
    made = Panel(entity, plist)
    screen.frame(made.draw)
    return made


# (item index, where to press within the widget as (x offset from its middle), drag in pixels, the
# property type of the report).
EDITS = [
    (0, 0, 150, tm.kScalar),
    (1, 0, -150, tm.kInteger),
    (2, 0, 190, tm.kEnum),
    (4, -WIDTH / 2 + 160, 100, tm.kScalar3),  # the first of the three sliders
]


@pytest.mark.parametrize("index, offset, distance, typ", EDITS)
def test_a_dragged_editor_changes_its_property_as_one_undo_step(screen, panel, entity, undo_queue, index, offset,
                                                              distance, typ):
    name = ITEMS[index]["name"]
    before = READ[typ](entity, name)
    x, y = middle(panel.plist.getChild(index))
    screen.drag(panel.draw, (x + offset, y), (x + offset + distance, y))
    reports = [report for report in panel.reports if report.name]
    assert reports and all(report.name == name and report.typ == typ for report in reports)
    assert any(report.editing for report in reports) or typ in (tm.kInteger, tm.kEnum)
    assert [report.edited for report in reports].count(True) == 1 and reports[-1].edited
    after = READ[typ](entity, name)
    assert repr(after) != repr(before) and repr(after) == repr(reports[-1].value)
    assert [run["undoable"] for run in RUNS][-2:] == [False, True]
    assert len(undo_queue.get_stack()) == 1
    undo_queue.undo()
    assert repr(READ[typ](entity, name)) == repr(before)


def test_a_check_button_click_negates_its_property_as_one_undo_step(screen, panel, entity, undo_queue):
    button = panel.plist.getChild(3)
    screen.tap(panel.draw, middle(button))
    reports = [report for report in panel.reports if report.name]
    assert reports == [ReturnValue(True, False, "flag", True, tm.kBoolean)]
    assert props.getBoolean(entity, "flag") is True and len(undo_queue.get_stack()) == 1
    undo_queue.undo()
    assert props.getBoolean(entity, "flag") is False


def test_nothing_edited_reports_nothing_and_a_hovered_editor_shows_its_tooltip(screen, panel):
    slider = panel.plist.getChild(0)
    assert screen.at(middle(slider), panel.draw) == ReturnValue()
    assert layout.get_tooltip() == "How much"
    assert screen.at(middle(panel.plist.getChild(1)), panel.draw) == ReturnValue()
    assert layout.get_tooltip() == ""
    screen.picture("property_list", panel.draw)


def test_a_list_of_one_item_is_accepted(screen, entity):
    plist = place(PropertyList(screen.root, entity, [item("amount", "Scalar")]))
    assert plist.getChildCount() == 1 and screen.frame(plist.draw) == ReturnValue()


def test_an_item_of_an_unknown_type_is_reported_when_drawn(screen, entity):
    plist = place(PropertyList(screen.root, entity, [item("amount", "Mesh")]))
    printed = io.StringIO()
    with contextlib.redirect_stdout(printed):
        assert screen.frame(plist.draw) == ReturnValue()
    assert printed.getvalue() == "Could not draw amount\n"


def test_the_schema_has_eight_keys():
    assert ITEM_COUNT == len(ITEM_SCHEMA) == 8
    assert [key for key, (_kind, required) in ITEM_SCHEMA.items() if required] == ["name", "label", "type"]


# (entity or None for the test's, items, message).
REFUSED = [
    (tm.registry.null, [item("amount", "Scalar")], "PropertyList was passed a bad entity, this is a bug"),
    (None, [], "No items"),
    (None, [{"name": "amount", "label": "Amount", "type": "Scalar"}], "3 != 8"),
    (None, [item("amount", "Scalar"), {"name": "count", "type": "Integer"}], "Missing 'label'"),
    (None, [item("amount", "Scalar", label=5)], "<class 'int'> != <class 'str'>"),
    (None, [item("amount", "Enum", items=(0, "Off"))], "<class 'tuple'> != <class 'list'>"),
]


@pytest.mark.parametrize("case", range(len(REFUSED)))
def test_bad_entities_and_items_are_refused(screen, entity, case):
    given, items, message = REFUSED[case]
    with pytest.raises(AssertionError) as refused:
        PropertyList(screen.root, entity if given is None else given, items)
    assert str(refused.value) == message


def test_the_colour_editor_gives_an_opaque_colour_while_a_channel_is_dragged(screen):
    editor = place(ColorOptionWidget(screen.root, "Tint", viewport=None))
    colour = t.Color(0.2, 0.4, 0.6, 0.5)
    screen.frame(lambda: editor.draw(colour))
    x, y = middle(editor._sliders[1])  # green
    results = screen.drag(lambda: editor.draw(colour), (x, y), (x + 400, y))
    assert results[0] == ColorReturnValue(False, False, colour)
    assert any(result.editing for result in results) and results[-1].edited
    final = results[-1].value
    assert (final.r, final.g, final.b, final.a) == pytest.approx((0.2, 1.0, 0.6, 1.0))
    picture = screen.picture("colour_editor", lambda: editor.draw(final))
    assert picture.at(LEFT + 1, TOP + 1) == (0, 0, 0)  # the label draws no box


def test_the_vector_editor_keeps_each_component_within_its_limits(screen):
    editor = place(Scalar3OptionWidget(screen.root, "Offset", t.Vector(-1, -2, -3), t.Vector(1, 2, 3), None))
    vector = t.Vector(0, 0, 0)
    screen.frame(lambda: editor.draw(vector))
    assert not editor.isHovered()
    x, y = middle(editor._sliders[2])  # z
    results = screen.drag(lambda: editor.draw(vector), (x, y), (x + 400, y))
    assert results[-1].edited and tuple(results[-1].value) == pytest.approx((0, 0, 3))
    assert screen.at((x, y), lambda: editor.draw(vector)) == Scalar3ReturnValue(False, False, vector)
    assert editor.isHovered()
