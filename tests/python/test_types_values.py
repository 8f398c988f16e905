"""Value classes of tumbrac.types: vectors, colours, matrices, quaternions, Euler rotations,
bounding boxes and meshes."""

import math
import random

import pytest
import tumbra_testing as probe
from tumbrac import types as t

V, VF, V2, V2f, V2i, V4 = t.Vector, t.VectorF, t.Vector2, t.Vector2f, t.Vector2i, t.Vector4
M, Q = t.Matrix, t.Quaternion

TRS = M.fromTranslation(V(1, 2, 3)) @ M.fromAngleAxis(math.pi / 2, V(0, 0, 1)) @ M.fromScaling(
    V(2, 3, 4))
MIRRORED = M.fromAngleAxis(math.pi / 2, V(0, 0, 1)) @ M.fromScaling(V(-2, 3, 4))

REPRS = [
    (V(0.1, 0, 100000000), "0.1, 0, 1e+08"),
    (V(1, 2.5, -1e-7), "1, 2.5, -1e-07"),
    (V2i(3, -4), "3, -4"),
    (VF(0.1, 0.25, 3), "0.1, 0.25, 3"),
    (V4(1, 2, 3, 4), "1, 2, 3, 4"),
    (t.Color(1, 0.5, 0.25), "1, 0.5, 0.25, 1"),
    (t.Color(0.2, 0.4, 0.6), "0.2, 0.4, 0.6, 1"),
    (t.Euler(0.5, 0, -2), "0.5, 0, -2"),
    (Q.rotation(math.pi / 2, V(0, 0, 1)), "0, 0, 0.707, 0.707"),
    (M.fromScaling(V(2, 3, 4)),
     "TmMatrix(\n  translate: 0, 0, 0\n  rotate: 0, 0, 0 (degrees)\n  scale: 2, 3, 4\n)"),
    (TRS, "TmMatrix(\n  translate: 1, 2, 3\n  rotate: 0, 0, 90 (degrees)\n  scale: 2, 3, 4\n)"),
    (MIRRORED, "TmMatrix(\n  translate: 0, 0, 0\n  rotate: 0, 0, 90 (degrees)\n  scale: -2, 3, 4\n)"),
]


@pytest.mark.parametrize("value, text", REPRS, ids=[text.split("\n")[0] for _, text in REPRS])
def test_text_forms(value, text):
    assert repr(value) == text


EQUALITY = [
    (V(1, 0, 0), V(1 + 1e-15, 0, 0), True),
    (VF(1, 0, 0), VF(1.000001, 0, 0), True),
    (VF(1, 0, 0), VF(1.0001, 0, 0), False),
    (V(0, 0, 0), V(1e-13, 0, 0), False),
    (V(0, 0, 0), V(1e-15, 0, 0), True),
    (V(1e20, 0, 0), V(1e20 * (1 + 1e-15), 0, 0), True),
    (V2i(1, 2), V2i(1, 2), True),
    (V4(1, 2, 3, 4), V4(1, 2, 3, 4.1), False),
    (M(), M.identityInit(), True),
    (M(), M.zeroInit(), False),
    (Q(), Q.identityInit(), True),
    (t.BoundingBox(), t.BoundingBox(), True),
]


@pytest.mark.parametrize("a, b, equal", EQUALITY)
def test_fuzzy_equality(a, b, equal):
    assert (a == b) is equal and (a != b) is not equal, (a, b)


def test_colours_and_other_types_have_no_value_equality():
    assert t.Color(1, 1, 1) != t.Color(1, 1, 1)
    assert t.Euler(1, 2, 3) != t.Euler(1, 2, 3)


# (operation, expected): the Part's arithmetic, division included.
ARITHMETIC = [
    (lambda: 2 / V(1, 4, -2), V(2, 0.5, -1)),
    (lambda: V(1, 4, -2) / 2, V(0.5, 2, -1)),
    (lambda: V(1, 4, -2) / V(1, 2, -2), V(1, 2, 1)),
    (lambda: VF(1, 2, 3) / 0, VF(math.inf, math.inf, math.inf)),
    (lambda: V2i(7, -7) / 2, V2i(3, -3)),
    (lambda: V2i(7, -7) / V2i(2, -2), V2i(3, 3)),
    (lambda: V2i(-2 ** 31, 1) / -1, V2i(-2 ** 31, -1)),
    (lambda: 3 * V2(1, 2), V2(3, 6)),
    (lambda: V(1, 2, 3) * V(2, 2, 2) - V(1, 1, 1), V(1, 3, 5)),
    (lambda: V(1, 0, 0).cross(V(0, 1, 0)), V(0, 0, 1)),
    (lambda: -V(1, -2, 3), V(-1, 2, -3)),
    (lambda: V(3, 4, 0).normalized(), V(0.6, 0.8, 0)),
    (lambda: V4(1, 2, 3, 4).xyz(), V(1, 2, 3)),
    (lambda: V.x_axis(), V(1, 0, 0)),
    (lambda: V.y_axis(length=2), V(0, 2, 0)),
    (lambda: VF.z_scale(3), VF(1, 1, 3)),
    (lambda: VF(V(0.1, 0, 0)).x, 0.10000000149011612),
    (lambda: probe.vectorF(V(0.5, 1, 2)), VF(0.5, 1, 2)),
    (lambda: M.fromTranslation(V(1, 2, 3)) * V(1, 1, 1), V(2, 3, 4)),
    (lambda: M.fromTranslation(V(1, 2, 3))[3], V4(1, 2, 3, 1)),
    (lambda: M.fromTranslation(V(1, 2, 3)).translation(), V(1, 2, 3)),
    (lambda: M.fromScaling(V(2, 3, 4)).scaling(), V(2, 3, 4)),
    (lambda: M.fromScaling(V(2, 4, 8)).inverted(), M.fromScaling(V(0.5, 0.25, 0.125))),
    (lambda: TRS.rotation(), Q.rotation(math.pi / 2, V(0, 0, 1))),
    (lambda: M.fromTranslation(V(1, 2, 3)).flipped_cols()[0], V4(1, 2, 3, 1)),
    (lambda: M.fromTranslation(V(1, 2, 3)).flipped_rows()[(3, 1)], 3.0),
    (lambda: (M() * V4(1, 2, 3, 1), 2 / (2 * M())[0]), (V4(1, 2, 3, 1), V4(1, math.inf, math.inf, math.inf))),
    (lambda: Q(V(0, 0, 2), 0).normalized(), Q(V(0, 0, 1), 0)),
    (lambda: Q.rotation(math.pi / 2, V(0, 0, 1)).angle(), math.pi / 2),
    (lambda: Q.rotation(math.pi / 2, V(0, 0, 1)).axis(), V(0, 0, 1)),
    (lambda: Q.rotation(math.pi / 2, V(0, 0, 1)) * V(1, 0, 0), V(0, 1, 0)),
    (lambda: Q.rotation(math.pi / 2, V(0, 0, 1)).transform_vector_normalized(vector=V(1, 0, 0)),
     V(0, 1, 0)),
    (lambda: Q.rotationBetween(V(0, 1, 0), V(0, 1, 0)), Q()),
    (lambda: Q.rotationBetween(normalised_from=V(1, 0, 0), normalized_to=V(0, 1, 0)),
     Q.rotation(math.pi / 2, V(0, 0, 1))),
    (lambda: Q.reflection(V(1, 0, 0)).reflect_vector(V(1, 2, 3)), V(-1, 2, 3)),
    (lambda: Q(V(1, 2, 3), 4).conjugated(), Q(V(-1, -2, -3), 4)),
    (lambda: t.Euler(0.1, 0, 0).x, 0.10000000149011612),
    (lambda: V(t.Euler(1, 2, 3)), V(1, 2, 3)),
]


@pytest.mark.parametrize("operation, expected", ARITHMETIC)
def test_arithmetic(operation, expected):
    result = operation()
    assert result == expected, (repr(result), repr(expected))


def test_half_turn_between_opposite_directions():
    half = Q.rotationBetween(V(1, 0, 0), V(-1, 0, 0))
    assert half.scalar == 0 and abs(half.vector.dot(V(1, 0, 0))) < 1e-15
    assert half * V(1, 0, 0) == V(-1, 0, 0)


def in_place_cases():
    yield "Vector +=", V(1, 1, 1), lambda a: a.__iadd__(V(1, 2, 3)), V(2, 3, 4), True
    yield "Vector *= scalar", V(1, 1, 1), lambda a: a.__imul__(2), V(2, 2, 2), True
    yield "Vector /= vector", V(4, 4, 4), lambda a: a.__itruediv__(V(2, 4, 1)), V(2, 1, 4), True
    yield "Vector2i *=", V2i(4, 4), lambda a: a.__imul__(2), V2i(8, 8), True
    yield "Vector2i /= makes a new object", V2i(4, 4), lambda a: a.__itruediv__(2), V2i(2, 2), False
    yield "Matrix *=", M(), lambda a: a.__imul__(2), 2 * M(), True
    yield "Quaternion -=", Q(), lambda a: a.__isub__(Q()), Q.zeroInit(), True


@pytest.mark.parametrize("case, value, operation, result, aliased", list(in_place_cases()),
                         ids=[case[0] for case in in_place_cases()])
def test_in_place_operators(case, value, operation, result, aliased):
    other = value
    before = repr(value)
    value = operation(value)
    assert value == result, case
    assert (value is other) is aliased, case
    assert repr(other) == (repr(result) if aliased else before), case


# (call, exception, message or None): index and argument errors.
ERRORS = [
    (lambda: V(1, 2, 3)[3], IndexError, "Index out of range"),
    (lambda: V(1, 2, 3)[-1], TypeError, None),
    (lambda: V4(1, 2, 3, 4)[4], IndexError, "Index out of range"),
    (lambda: t.Color(1, 1, 1)[3], IndexError, "Index out of range"),
    (lambda: t.Color(1, 1, 1)[-1], TypeError, None),
    (lambda: t.Euler(1, 2, 3)[3], IndexError, "Index out of range"),
    (lambda: M()[4], IndexError, ""),
    (lambda: M()[0, 4], IndexError, ""),
    (lambda: M()[-1], TypeError, None),
    (lambda: M.fromAngleAxis(1.0, V(0, 0, 2)), ValueError, "axis 0, 0, 2 is not normalized"),
    (lambda: Q.rotation(1.0, V(0, 2, 0)), ValueError, "axis 0, 2, 0 is not normalized"),
    (lambda: Q.reflection(V(0, 2, 0)), ValueError, "normal 0, 2, 0 is not normalized"),
    (lambda: Q(V(0, 0, 2), 0).angle(), ValueError, "0, 0, 2, 0 is not normalized"),
    (lambda: Q(V(0, 0, 2), 0).inverted_normalized(), ValueError, "0, 0, 2, 0 is not normalized"),
    (lambda: V2i(7, -7) / V2i(0, 1), ZeroDivisionError, "division by zero"),
    (lambda: V2i(7, -7) / 0, ZeroDivisionError, "division by zero"),
    (lambda: V(), TypeError, None),
    (lambda: V2i(1.5, 2), TypeError, None),
    (lambda: V.x_scale(), TypeError, None),
    (lambda: len(V(1, 2, 3)), TypeError, None),
    (lambda: V(1, 2, 3) + 1, TypeError, None),
    (lambda: t.Color(1, 1, 1) * t.Color(1, 1, 1), TypeError, None),
    (lambda: 2 * t.Color(1, 1, 1), TypeError, None),
    (lambda: t.Color.fromHex(-1), TypeError, None),
    (lambda: t.Color.fromHex(2 ** 32), TypeError, None),
    (lambda: t.CameraTarget(), TypeError, None),
    (lambda: t.ColorHsv(1, 2, 3) == t.ColorHsv(1, 2, 3) or t.ColorHsv(1, 2, 3)[0], TypeError, None),
]


@pytest.mark.parametrize("call, exception, message", ERRORS)
def test_errors(call, exception, message):
    with pytest.raises(exception) as raised:
        call()
    if message is not None:
        assert str(raised.value) == message


def test_sequence_fallback_iterates_components():
    assert list(V(1, 2, 3)) == [1, 2, 3]
    assert list(t.Color(0.5, 0.25, 1, 0.5)) == [0.5, 0.25, 1]
    x, y, z = t.Euler(1, 2, 3)
    assert (x, y, z) == (1, 2, 3)
    assert len(M()) == 4 and [list(column) for column in M()][3] == [0, 0, 0, 1]
    assert V(*V4(1, 2, 3, 4).xyz()) == V(1, 2, 3)


def test_colour_hex_round_trips_over_a_sample_of_values():
    rng = random.Random(54)
    values = [0, 1, 0xFF, 0xFF0000FF, 0x7F7F00FF, 0xFFFFFFFF, 0x80808080]
    values += [rng.randrange(2 ** 32) for _ in range(500)]
    failed = [hex(v) for v in values if t.Color.fromHex(v).toHex() != v]
    assert not failed


PACKING = [
    ((2, -1, 0.5, 0.5), 0x7F7F00FF),
    ((1, 0, 0, 1), 0xFF0000FF),
    ((math.nan, 0.999, 1.5, 0), 0x00FFFE00),
]


@pytest.mark.parametrize("channels, packed", PACKING)
def test_colour_packing(channels, packed):
    assert t.Color(*channels).toHex() == packed


def test_colour_unpacking_hsv_and_brightness():
    c = t.Color.fromHex(0xFF5DFF0E)
    assert (c.r, c.g, c.b, c.a) == pytest.approx((14 / 255, 1.0, 93 / 255, 1.0), rel=1e-6)
    wrapped, plain = t.Color.fromHsv(400, 0.7, 0.7), t.Color.fromHsv(40, 0.7, 0.7)
    assert list(wrapped) == list(plain) and wrapped.a == 1.0
    assert list(t.Color.fromHsv(t.ColorHsv(-320, 0.7, 0.7))) == list(plain)
    hsv = t.Color(0.5, 0.25, 0, 1).toHsv()
    assert (hsv.hue, hsv.saturation, hsv.value) == pytest.approx((30, 1, 0.5))
    darker = t.Color(0.5, 0.25, 0, 0.3) * 0.5
    assert (darker.r, darker.g, darker.b, darker.a) == pytest.approx((0.25, 0.125, 0, 1))
    capped = t.Color(0.5, 0.25, 0, 1) * 4
    assert (capped.r, capped.g, capped.b, capped.a) == pytest.approx((1, 0.5, 0, 1))


def test_matrix_element_access_and_columns():
    m = M()
    m[1] = V4(5, 6, 7, 8)
    m[2, 0] = 9
    m[(3, 1)] = 4
    assert (m[1, 2], m[(2, 0)], m[3][1]) == (7, 9, 4)
    column = m[0]
    column[0] = 100
    assert m[0, 0] == 1  # a column read is a copy
    assert m.isOrthogonal() is False and TRS.isOrthogonal() is False
    assert M.fromAngleAxis(0.3, V(0, 1, 0)).isOrthogonal()
    assert m.copy() == m and m.copy() is not m
    assert m.transposed()[2, 1] == m[1, 2]


def test_field_views_and_mesh_operations():
    box = t.BoundingBox()
    box.maxPos.x = 2
    assert box.maxPos == V(2, 0, 0) and box != t.BoundingBox()
    mesh = t.Mesh()
    mesh.vertices = [V(0, 0, 0), V(1, 0, 0), V(0, 1, 0)]
    mesh.indices = [0, 1, 2]
    mesh.convexPlanes.append(V4(0, 0, 1, 0))
    doubled = mesh + mesh
    assert len(doubled.vertices) == 6 and list(doubled.indices) == [0, 1, 2, 3, 4, 5]
    moved = mesh * M.fromTranslation(V(0, 0, 1))
    assert moved.vertices[1] == V(1, 0, 1) and mesh.vertices[1] == V(1, 0, 0)
    assert moved.convexPlanes[0] == V4(0, 0, 1, 0)
    same = mesh
    mesh *= M.fromScaling(V(2, 2, 2))
    assert mesh is same and mesh.vertices[1] == V(2, 0, 0)
    mesh.vertices.append(V(5, 5, 5))
    assert len(mesh.vertices) == 4
    quaternion = Q()
    quaternion.vector = V(1, 2, 3)
    quaternion.scalar = 4
    assert quaternion == Q(V(1, 2, 3), 4)
