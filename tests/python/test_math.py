"""tumbrac.math: the engine's math over the value classes, its own helpers and its calling rules."""

import math as pymath
import struct

import imgui
import pytest
import tumbrac
from tumbrac import math as tm
from tumbrac import types as t

ORDER = [
    "toImVec2", "toVector2", "toVector3", "dot", "fit", "angle", "normalise", "degreesToRadians",
    "radiansToDegrees", "transformVector", "descaleMatrix", "scaleFromMatrix", "setTranslation",
    "preTranslate", "postTranslate", "setRotation", "distance", "reflect", "preRotate",
    "postRotate", "preScale", "postScale", "setScale", "transform", "centroid", "transformPoint",
    "rotation", "rotationFast", "toQuaternion", "toEulerRotation", "toMatrix",
    "toApplicationScale", "isEqual", "anyLessThanZero", "contains", "xAxis", "yAxis", "zAxis",
    "invert", "lookAt", "toTranslation", "linePlaneIntersection", "lineLineIntersection",
]

QUARTER_TURN_Z = t.Quaternion.rotation(pymath.pi / 2, t.Vector(0, 0, 1))


def test_functions_in_registration_order_with_their_help_texts():
    assert [name for name, value in vars(tm).items() if callable(value)] == ORDER
    assert tm.__doc__ == "Math module"
    help_texts = {
        "fit": "Fit x between new min and max", "dot": None, "reflect": None,
        "setTranslation": "Set new translation to input matrix.",
        "lineLineIntersection": "Returns a closest intersection between two lines.",
    }
    assert {name: getattr(tm, name).__doc__ for name in help_texts} == help_texts
    # Each overload carries the one help text.
    forms = {"transformVector": 3, "rotation": 2, "toEulerRotation": 2}
    for name, count in forms.items():
        lines = getattr(tm, name).__doc__.split("\n")
        assert len(lines) == count and len(set(lines)) == 1, name


def segment(start, end):
    return t.Vector(0, 0, start), t.Vector(0, 0, end)


# (plane normal, plane point, line start, line end) -> (crosses the segment, point, parameter)
LINE_PLANE = [
    ((0, 0, 1), (0, 0, 0), (0, 0, -1), (0, 0, 3), (True, (0, 0, 0), 0.25)),    # crosses
    ((0, 0, 1), (0, 0, 0), (0, 0, 0), (0, 0, 2), (True, (0, 0, 0), 0.0)),      # starts on it
    ((0, 0, 1), (0, 0, 0), (0, 0, -2), (0, 0, 0), (True, (0, 0, 0), 1.0)),     # ends on it
    ((0, 0, 1), (0, 0, 5), (0, 0, 1), (0, 0, 3), (False, (0, 0, 5), 2.0)),     # stops short
    ((0, 0, 1), (0, 0, -3), (0, 0, 1), (0, 0, 3), (False, (0, 0, -3), -2.0)),  # lies behind
    ((0, 0, 1), (0, 0, 0), (1, 2, 1), (4, -2, 1), (False, (0, 0, 0), 0.0)),    # parallel
    ((0, 0, 1), (0, 0, 0), (0, 0, 1), (0, 0, 1), (False, (0, 0, 0), 0.0)),     # no direction
    ((1, 1, 0), (1, 1, 0), (0, 0, 0), (2, 2, 8), (True, (1, 1, 4), 0.5)),      # oblique
]


@pytest.mark.parametrize("normal, point, start, end, expected", LINE_PLANE)
def test_line_plane_intersection(normal, point, start, end, expected):
    result = tm.linePlaneIntersection(t.Vector(*normal), t.Vector(*point), t.Vector(*start),
                                      t.Vector(*end))
    assert type(result) is tuple and len(result) == 3
    crossed, at, parameter = result
    assert type(crossed) is bool and type(parameter) is float
    assert (crossed, at, parameter) == (expected[0], t.Vector(*expected[1]),
                                        pytest.approx(expected[2]))


def box(low, high):
    b = t.BoundingBox()
    b.minPos, b.maxPos = t.Vector(*low), t.Vector(*high)
    return b


# (function, object changed in place, argument)
IN_PLACE = [
    (tm.setTranslation, t.Matrix, t.Vector(1, 2, 3)),
    (tm.preTranslate, t.Matrix, t.Vector(1, 2, 3)),
    (tm.postTranslate, t.Matrix, t.Vector(1, 2, 3)),
    (tm.setRotation, t.Matrix, QUARTER_TURN_Z),
    (tm.preRotate, t.Matrix, QUARTER_TURN_Z),
    (tm.preRotate, t.Matrix, t.Euler(0.5, 0, 0)),
    (tm.postRotate, t.Matrix, QUARTER_TURN_Z),
    (tm.postRotate, t.Matrix, t.Euler(0, 0.5, 0)),
    (tm.preScale, t.Matrix, t.Vector(2, 3, 4)),
    (tm.postScale, t.Matrix, t.Vector(2, 3, 4)),
    (tm.setScale, t.Matrix, t.Vector(2, 3, 4)),
    (tm.transform, lambda: box((-1, -1, -1), (1, 1, 1)), t.Matrix.fromTranslation(t.Vector(5, 0, 0))),
]


@pytest.mark.parametrize("function, make, argument", IN_PLACE)
def test_editing_functions_change_their_object_and_return_a_copy(function, make, argument):
    target, untouched = make(), make()
    result = function(target, argument)
    assert target != untouched, "changed in place"
    assert result == target and result is not target
    # The copy is separate from the object changed.
    if isinstance(result, t.Matrix):
        result[3] = t.Vector4(9, 9, 9, 1)
    else:
        result.minPos = t.Vector(-9, -9, -9)
    assert result != target


def test_the_other_functions_leave_their_arguments_alone():
    m = t.Matrix.fromTranslation(t.Vector(1, 2, 3)) * t.Matrix.fromScaling(t.Vector(2, 2, 2))
    kept = t.Matrix(m)
    for call in (tm.descaleMatrix, tm.invert, tm.xAxis, tm.rotation, tm.toTranslation):
        call(m)
    v = t.Vector(3, 4, 0)
    tm.normalise(v)
    b = box((0, 0, 0), (2, 2, 2))
    tm.centroid(b)
    assert m == kept and v == t.Vector(3, 4, 0) and b == box((0, 0, 0), (2, 2, 2))


M = t.Matrix.fromTranslation(t.Vector(1, 2, 3)) * t.Matrix.fromScaling(t.Vector(2, 3, 4))
ROTATED = tm.toMatrix(QUARTER_TURN_Z)


def parts(value):
    if isinstance(value, t.Quaternion):
        return [value.vector[i] for i in range(3)] + [value.scalar]
    if isinstance(value, t.Matrix):
        return [value[c][r] for c in range(4) for r in range(4)]
    return [value[i] for i in range(3)]


class Near:
    """Equal to values within a single-precision tolerance (Euler angles are floats)."""

    def __init__(self, value):
        self.value = value

    def __eq__(self, other):
        return all(abs(a - b) < 1e-6 for a, b in zip(parts(other), parts(self.value)))

    def __repr__(self):
        return f"Near({self.value!r})"


# (call, expected result): each function reaches its engine operation, each overload its form.
RESULTS = [
    (lambda: tm.dot(t.Vector(1, 2, 3), t.Vector(4, -5, 6)), 12.0),
    (lambda: tm.fit(5, 0, 1, 0, 10), 0.5),
    (lambda: tm.fit(15, 10, 20, 10, 0), 5.0),
    (lambda: tm.angle(t.Vector(1, 0, 0), t.Vector(0, 1, 0)), pytest.approx(pymath.pi / 2)),
    (lambda: tm.normalise(t.Vector(3, 0, 4)), t.Vector(0.6, 0, 0.8)),
    (lambda: tm.degreesToRadians(180), pytest.approx(pymath.pi)),
    (lambda: tm.radiansToDegrees(pymath.pi / 2), pytest.approx(90)),
    (lambda: tm.transformVector(M, t.Vector(1, 1, 1)), t.Vector(2, 3, 4)),
    (lambda: tm.transformVector(QUARTER_TURN_Z, t.Vector(1, 0, 0)), t.Vector(0, 1, 0)),
    (lambda: tm.transformVector(t.Euler(0, 0, pymath.pi / 2), t.Vector(1, 0, 0)),
     Near(t.Vector(0, 1, 0))),
    (lambda: tm.scaleFromMatrix(M), t.Vector(2, 3, 4)),
    (lambda: tm.descaleMatrix(M), t.Matrix.fromTranslation(t.Vector(1, 2, 3))),
    (lambda: tm.distance(t.Vector(0, 0, 0), t.Vector(2, 3, 6)), 7.0),
    (lambda: tm.distance(t.Vector2(0, 0), t.Vector2(3, 4)), 5.0),
    (lambda: type(tm.reflect(QUARTER_TURN_Z, tumbrac.Axis.kX)), t.Quaternion),
    (lambda: type(tm.reflect(ROTATED, tumbrac.Axis.kX)), t.Matrix),
    (lambda: tm.centroid(box((0, 0, 0), (2, 4, 6))), t.Vector(1, 2, 3)),
    (lambda: tm.transformPoint(M, t.Vector(1, 1, 1)), t.Vector(3, 5, 7)),
    (lambda: tm.rotation(t.Vector(1, 0, 0), t.Vector(0, 1, 0)), QUARTER_TURN_Z),
    (lambda: tm.rotation(ROTATED), QUARTER_TURN_Z),
    (lambda: tm.rotationFast(ROTATED), QUARTER_TURN_Z),
    (lambda: tm.toQuaternion(t.Euler(0, 0, pymath.pi / 2)), Near(QUARTER_TURN_Z)),
    (lambda: tm.toEulerRotation(ROTATED).z, pytest.approx(pymath.pi / 2)),
    (lambda: tm.toEulerRotation(QUARTER_TURN_Z).z, pytest.approx(pymath.pi / 2)),
    (lambda: tm.toMatrix(t.Euler(0, 0, pymath.pi / 2)), Near(ROTATED)),
    (lambda: tm.toApplicationScale(t.Vector(2, 4, 6), 2), t.Vector(1, 2, 3)),
    (lambda: tm.toApplicationScale(t.Vector(2, 4, 6), 0), t.Vector(0, 0, 0)),
    (lambda: tm.isEqual(t.Vector(1, 2, 3), t.Vector(1.05, 2, 3), 0.1), True),
    (lambda: tm.isEqual(t.Vector(1, 2, 3), t.Vector(1.2, 2, 3), 0.1), False),
    (lambda: tm.anyLessThanZero(t.Vector(1, -0.5, 3)), True),
    (lambda: tm.contains(box((0, 0, 0), (1, 1, 1)), t.Vector(0.5, 0.5, 0.5)), True),
    (lambda: tm.contains(box((0, 0, 0), (1, 1, 1)), t.Vector(0.5, 2, 0.5)), False),
    (lambda: (tm.xAxis(ROTATED * M), tm.yAxis(ROTATED * M), tm.zAxis(ROTATED * M)),
     (t.Vector(0, 1, 0), t.Vector(-1, 0, 0), t.Vector(0, 0, 1))),  # normalised
    (lambda: tm.invert(M) * M, t.Matrix()),
    (lambda: tm.toTranslation(M), t.Vector(1, 2, 3)),
    (lambda: tm.lookAt(t.Vector(1, 2, 3), t.Vector(0, 0, -1), t.Vector(0, 1, 0)).translation(),
     t.Vector(1, 2, 3)),
    (lambda: tm.lineLineIntersection(t.Vector(-1, 0, 0), t.Vector(1, 0, 0), t.Vector(0, -1, 1),
                                     t.Vector(0, 1, 1)), t.Vector(0, 0, 0)),
    (lambda: tm.lineLineIntersection(a0=t.Vector(0, 2, 0), a1=t.Vector(1, 2, 0),
                                     b0=t.Vector(3, 0, 0), b1=t.Vector(3, 1, 0), epsilon=1e-3),
     t.Vector(3, 2, 0)),
]


@pytest.mark.parametrize("call, expected", RESULTS)
def test_results(call, expected):
    assert call() == expected


def float32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def test_imvec2_conversions():
    narrowed = tm.toImVec2(t.Vector2(0.1, -2.5))
    assert isinstance(narrowed, imgui.ImVec2) and (narrowed.x, narrowed.y) == (float32(0.1), -2.5)
    dropped = tm.toImVec2(t.Vector(1, 2, 3))
    assert (dropped.x, dropped.y) == (1, 2)
    assert tm.toVector3(imgui.ImVec2(1.5, 2.5)) == t.Vector(1.5, 2.5, 0)
    widened = tm.toVector2(imgui.ImVec2(0.1, 3))
    assert isinstance(widened, t.Vector2) and (widened.x, widened.y) == (float32(0.1), 3.0)


# Calls refused before anything runs: keywords where only positions are taken, and types
# that choose no overload.
REFUSED = [
    lambda: tm.dot(a=t.Vector(1, 0, 0), b=t.Vector(0, 1, 0)),
    lambda: tm.setTranslation(t.Matrix(), v=t.Vector(1, 2, 3)),
    lambda: tm.distance(t.Vector(1, 2, 3), t.Vector2(1, 2)),
    lambda: tm.transformVector(t.BoundingBox(), t.Vector(1, 0, 0)),
    lambda: tm.linePlaneIntersection(t.Vector(0, 0, 1), t.Vector(), t.Vector()),
    lambda: tm.toImVec2(1.0, 2.0),
    lambda: tm.lineLineIntersection(t.Vector(), t.Vector(), t.Vector(), b1=t.Vector(), eps=1.0),
]


@pytest.mark.parametrize("call", REFUSED)
def test_refused_calls(call):
    with pytest.raises(TypeError):
        call()


def test_degenerate_input_gives_the_engine_answer():
    assert all(pymath.isnan(c) for c in tm.normalise(t.Vector(0, 0, 0)))
    assert pymath.isinf(tm.fit(1, 0, 1, 2, 2)) or pymath.isnan(tm.fit(1, 0, 1, 2, 2))
    assert tumbrac.math is tm
