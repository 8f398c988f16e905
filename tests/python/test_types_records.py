"""Records and handles of tumbrac.types, the Entity handle, and which names live where."""

import imgui
import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import types as t

# (module, name, present)
SCOPES = [
    (t, "Vectors", False), (tumbrac, "Vectors", True),
    (t, "RaycastHit", False), (tumbrac, "RaycastHit", True),
    (t, "Entity", True), (tumbrac, "Entity", False),
    (t, "Vector", True), (tumbrac, "Vector", False),
    (t, "Default", True), (tumbrac, "Default", False),
    (t, "PropertyType", False), (tumbrac, "PropertyType", True),
    (t, "kNoteOn", False), (t, "kInstrumentReset", False),
]


@pytest.mark.parametrize("module, name, present", SCOPES)
def test_names_on_the_root_and_on_types(module, name, present):
    assert hasattr(module, name) is present


def test_shared_names_are_distinct_objects():
    assert tumbrac.Entities is list
    assert t.Archetype is not tumbrac.Archetype and isinstance(t.Archetype, type)
    assert t.Archetype.__name__ == tumbrac.Archetype.__name__ == "Archetype"


NO_CONSTRUCTOR = [tumbrac.RaycastHit, t.ClipIntersection, t.InstrumentEvent, t.Archetype, t.Rect2Di,
                  t.NodePayload, t.Property, t.ClipEvent, t.TangentPair, t.ClipTarget, t.ClipChannel,
                  t.ClipCurve, t.Keyframe, t.ViewportResizeEvent, t.CameraTarget]


@pytest.mark.parametrize("cls", NO_CONSTRUCTOR, ids=lambda c: c.__name__)
def test_classes_without_constructor(cls):
    with pytest.raises(TypeError):
        cls()


R = t.Rect2D
P = imgui.ImVec2
SQUARE = R(topLeft=P(0, 0), bottomRight=P(10, 10))
RECTANGLES = [
    ("contains the centre", SQUARE.contains(P(5, 5)), True),
    ("a point on the left edge is outside", SQUARE.contains(point=P(0, 5)), False),
    ("a point on the bottom edge is outside", SQUARE.contains(P(5, 10)), False),
    ("a point beyond is outside", SQUARE.contains(P(11, 5)), False),
    ("touching rectangles do not meet", SQUARE.intersects(R(P(10, 0), P(20, 10))), False),
    ("separate rectangles do not meet", SQUARE.intersects(R(P(20, 0), P(30, 10))), False),
    ("overlapping rectangles meet", SQUARE.intersects(other=R(P(9, 9), P(20, 20))), True),
    ("a rectangle inside meets", SQUARE.intersects(R(P(2, 2), P(3, 3))), True),
    ("the empty default meets nothing", R().intersects(SQUARE), False),
]


@pytest.mark.parametrize("case, result, expected", RECTANGLES, ids=[c[0] for c in RECTANGLES])
def test_rect2d_contains_and_intersects(case, result, expected):
    assert result is expected, case


def test_rect2d_fields():
    empty = R()
    assert (empty.topLeft.x, empty.topLeft.y) == (3.4028234663852886e38,) * 2
    assert (empty.bottomRight.x, empty.bottomRight.y) == (1.1754943508222875e-38,) * 2
    r = R(P(2, 4), P(10, 8))
    assert (r.size().x, r.size().y, r.center().x, r.center().y) == (8, 4, 6, 6)
    r.topLeft = P(0, 0)
    assert r.size().x == 10
    cells = t.Coord2D(x=3, y=-4)
    cells.x += 1
    assert (cells.x, cells.y) == (4, -4)


def test_tangents():
    assert (t.Tangent().type, t.Tangent().x, t.Tangent().y) == (t.TangentType.kLinear, 0, 0)
    assert t.Tangent(t.TangentType.kAuto).type is t.kAuto
    step = t.Tangent(t.TangentType.kStep, 1.0, 2.0)
    assert (step.x, step.y) == (1.0, 2.0)
    with pytest.raises(AttributeError):
        step.x = 3.0
    with pytest.raises(TypeError):
        t.Tangent(t.TangentType.kStep, x=1.0, y=2.0)


def test_raycast_hit_and_resize_event_are_read_only_records():
    assert [name for name in vars(tumbrac.RaycastHit) if not name.startswith("_")] == [
        "entity", "position", "relativePosition", "normal", "distance"]
    assert t.ViewportResizeEvent.width.__doc__ == ""


NULL = t.Entity(4294967295)
ENTITY_CASES = [
    ("null int", int(NULL), -1),
    ("null bool", bool(NULL), False),
    ("null str", str(NULL), ""),
    ("null repr", repr(NULL), "'4294967295' <invalid entity>"),
    ("null hash", hash(NULL), -2),
    ("equal values", t.Entity(5) == t.Entity(5), True),
    ("different values", t.Entity(5) != t.Entity(6), True),
    ("an int is not equal", t.Entity(5) == 5, False),
    ("an int differs", t.Entity(5) != 5, True),
    ("hash", hash(t.Entity(5)), 5),
    ("dictionary key", {t.Entity(5): "a"}[t.Entity(5)], "a"),
    ("int converts implicitly", probe.entity(5), t.Entity(5)),
    ("entity passes", probe.entityValue(t.Entity(7)), 7),
    ("largest int", probe.entityValue(4294967295), 4294967295),
    ("not without conversion", "TypeError", lambda: probe.entityExact(5)),
    ("not negative", "TypeError", lambda: probe.entity(-1)),
    ("not above 32 bits", "TypeError", lambda: probe.entity(2 ** 32)),
    ("not a float", "TypeError", lambda: probe.entity(5.0)),
    ("not negative at construction", "TypeError", lambda: t.Entity(-1)),
]


@pytest.mark.parametrize("case, value, expected", ENTITY_CASES, ids=[c[0] for c in ENTITY_CASES])
def test_entity_values(case, value, expected):
    if value == "TypeError":
        with pytest.raises(TypeError):
            expected()
    else:
        assert value == expected and type(value) is type(expected), case


def test_entity_of_a_live_solver():
    scene = probe.defaultEntity(t.Default.kScene)
    assert bool(scene) and isinstance(scene, t.Entity)
    assert repr(scene) == f"'{str(scene)}' <{int(scene) & 0xffffffff}>" and str(scene)
    comparisons = [
        (scene == tumbrac.kSolver, True), (scene == tumbrac.kMarker, False),
        (scene == tumbrac.kSet, True), (scene != tumbrac.kSolver, False),
        (scene == tumbrac.kSuccess, False), (scene != tumbrac.kSuccess, True),
        (scene == t.kUnselected, True), (scene != t.kLead, True),
        (NULL == tumbrac.kAny, False),
    ]
    assert [result for result, _ in comparisons] == [expected for _, expected in comparisons]
    assert "missing" not in scene and not NULL.hasProperty("x")


def test_sequencer_of_a_clip_without_notes():
    clip = probe.defaultEntity(t.Default.kSimulationClip)
    events = t.Sequencer(clip).update(1.0)
    assert isinstance(events, tumbrac.ClipEvents) and len(events) == 0
    with pytest.raises(TypeError):
        t.Sequencer(clip=clip)
