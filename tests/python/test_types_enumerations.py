"""Enumerations of tumbrac and tumbrac.types: registration order, casters, export rules."""

import enum

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import types

# Classes and enumerations as registered.
TYPES_ORDER = [
    "Vector", "VectorF", "Vector2", "Vector2f", "Vector2i", "Vector4", "Quaternion", "Matrix",
    "Color", "Euler", "ColorHsv", "Mesh", "BoundingBox", "WindowEvent", "ViewportResizeEvent",
    "CameraTarget", "ClipIntersection", "Rect2D", "InstrumentEvent", "Archetype", "Rect2Di", "Coord2D",
    "NodePayload", "Property", "Sequencer", "ClipEvent", "NoteEventType", "Entity", "TangentType",
    "Tangent", "TangentPair", "ClipTarget", "ClipChannel", "ClipCurve", "Keyframe",
    "LightingModel", "RenderLayer", "ForceMode", "BufferType", "Default", "RenderEnvironment",
    "SelectionState",
]
ROOT_ORDER = [
    "ClipTargets", "ClipChannels", "Curves", "TmKeyframes", "TmArchetypeBases",
    "TmInstrumentBases", "Vectors", "Paths", "Integers", "Colors", "Uints", "Indices", "Enums",
    "Properties", "Strings", "Planes", "Edges", "ClipEvents", "Bools", "Entities",
    "ContextState", "EvaluatorHint", "MembersDirty", "SampleState", "GraphType", "RaycastHit",
    "Status", "Axis", "Behaviour", "Archetype", "GeometryType", "PropertyType", "Mode", "SymmetryAxis",
    "UiChange",
]


def classes_of(module):
    return [name for name, value in vars(module).items()
            if isinstance(value, type) and not name.startswith("__")]


def test_registration_order():
    assert classes_of(types) == TYPES_ORDER
    assert classes_of(tumbrac) == ROOT_ORDER


MEMBER_COUNTS = [
    (types.NoteEventType, 4), (types.TangentType, 3), (tumbrac.ContextState, 8),
    (tumbrac.EvaluatorHint, 3), (tumbrac.MembersDirty, 5), (types.LightingModel, 3),
    (types.RenderLayer, 3), (types.ForceMode, 4),
    (types.BufferType, 3), (tumbrac.SampleState, 4), (tumbrac.GraphType, 2), (tumbrac.Status, 7),
    (tumbrac.Axis, 3), (types.Default, 12), (tumbrac.Behaviour, 3), (tumbrac.Archetype, 31),
    (tumbrac.GeometryType, 8), (tumbrac.PropertyType, 18), (tumbrac.Mode, 9),
    (tumbrac.SymmetryAxis, 7), (types.RenderEnvironment, 3), (types.SelectionState, 4),
]


@pytest.mark.parametrize("cls, count", MEMBER_COUNTS, ids=lambda c: getattr(c, "__name__", c))
def test_every_enumeration_is_an_int_enum_without_its_aliases(cls, count):
    assert issubclass(cls, enum.IntEnum)
    assert len(list(cls)) == count, [m.name for m in cls]


# (expression, expected): export, overwrite and alias rules.
RULES = [
    ("tumbrac.kMesh == 12 and tumbrac.kMesh is tumbrac.PropertyType.kMesh", True),
    ("tumbrac.GeometryType.kMesh == 4", True),
    ("tumbrac.GeometryType.kMesh is tumbrac.GeometryType.kConvexHull", True),
    ("tumbrac.kLiveMode is tumbrac.Mode.kPoseMode", True),
    ("'kLiveMode' in [m.name for m in tumbrac.Mode]", False),
    ("int(tumbrac.kAnyMode) == 4294967295", True),
    ("tumbrac.kNone is tumbrac.Archetype.kNone and tumbrac.MembersDirty.kNone == 0", True),
    ("tumbrac.kUiOutliner is tumbrac.MembersDirty.kUiOutliner and tumbrac.kAll == 0x7fffffff", True),
    ("types.kImpulse is types.ForceMode.kImpulse and types.kAcceleration == 3", True),
    ("tumbrac.Archetype.kCluster2 is tumbrac.Archetype.kCluster", True),
    ("tumbrac.Archetype.kDagEntity is tumbrac.Archetype.kRigidBody", True),
    ("hasattr(tumbrac, 'kCluster2') or hasattr(tumbrac, 'kDagEntity')", False),
    ("types.NoteEventType.kNoteOn == 1", True),
    ("hasattr(types, 'kNoteOn')", False),
    ("types.kPhong is types.LightingModel.kPhong and types.RenderLayer.kFront == 2", True),
    ("types.kOutput is types.BufferType.kOutput and types.kViewport1 == 14", True),
    ("hasattr(tumbrac, 'kPhong')", False),
    ("tumbrac.kMarker | tumbrac.kPiece == tumbrac.kRigidBody", True),
    ("tumbrac.kTime is tumbrac.PropertyType.kTime and types.kTime is types.Default.kTime", True),
    ("tumbrac.kLinear is tumbrac.PropertyType.kLinear", True),
    ("types.kLinear is types.TangentType.kLinear and types.kAuto is types.TangentType.kAuto", True),
    ("tumbrac.kActive is tumbrac.SampleState.kActive", True),
    ("types.kActive is types.SelectionState.kActive", True),
    ("tumbrac.kAnimationClip is tumbrac.Archetype.kAnimationClip", True),
    ("hasattr(types, 'kAnimationClip') and types.kAnimationClip is types.Default.kAnimationClip", True),
    ("tumbrac.kInteger == 1 and tumbrac.kBuffered == 0xbd4 and tumbrac.kSet == 0x1e013", True),
    ("tumbrac.Mode.__module__ == 'tumbrac' and types.Default.__module__ == 'tumbrac.types'", True),
]


@pytest.mark.parametrize("expression, expected", RULES)
def test_export_overwrite_and_alias_rules(expression, expected):
    assert eval(expression, {"tumbrac": tumbrac, "types": types}) is expected, expression


def test_string_forms():
    names = {member: str(member) for member in tumbrac.PropertyType}
    assert names[tumbrac.kScalar3] == "Scalar3"
    assert all(text == member.name[1:] for member, text in names.items()), names
    assert str(tumbrac.kMarker) == "4"
    assert str(tumbrac.kAnyMode) == "4294967295"
    assert repr(tumbrac.kSuccess) == "<Status.kSuccess: 0>"


# (probe, argument, result or the exception raised): what a parameter of an
# enumeration or entity type accepts.
CASTER_CASES = [
    ("member", probe.propertyType, tumbrac.kScalar, tumbrac.kScalar),
    ("matching integer", probe.propertyType, 2, tumbrac.kScalar),
    ("non-matching integer", probe.propertyType, 19, TypeError),
    ("wrong enum class, same value", probe.propertyType, tumbrac.kMarker, TypeError),
    ("bool is no plain integer", probe.propertyType, True, TypeError),
    ("integer without conversion", probe.propertyTypeExact, 2, TypeError),
    ("member without conversion", probe.propertyTypeExact, tumbrac.kScalar, tumbrac.kScalar),
    ("alias identity", probe.geometryType, tumbrac.GeometryType.kMesh, tumbrac.kConvexHull),
    ("alias value", probe.geometryType, 4, tumbrac.kConvexHull),
    ("unsigned 4294967295", probe.mode, 4294967295, tumbrac.kAnyMode),
    ("unsigned refuses -1", probe.mode, -1, TypeError),
    ("string", probe.mode, "kPoseMode", TypeError),
]


@pytest.mark.parametrize("case, function, argument, expected", CASTER_CASES,
                         ids=[case[0] for case in CASTER_CASES])
def test_enumeration_caster(case, function, argument, expected):
    if isinstance(expected, type) and issubclass(expected, Exception):
        with pytest.raises(expected):
            function(argument)
    else:
        assert function(argument) is expected, case


def test_unsigned_values_reach_the_engine_as_their_bits():
    assert probe.modeValue(tumbrac.kAnyMode) == -1
    assert probe.modeValue(tumbrac.kLiveMode) == 8


@pytest.mark.parametrize("function, value, message", [
    (probe.status, 2, "2 is not a valid Status."),
    (probe.status, 7, "7 is not a valid Status."),
    (probe.modeOf, -2, "4294967294 is not a valid Mode."),
])
def test_engine_value_without_member_raises_value_error(function, value, message):
    with pytest.raises(ValueError) as raised:
        function(value)
    assert str(raised.value) == message
