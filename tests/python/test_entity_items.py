"""Entity item access: properties read, written and added through the installed host."""

import math

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import types as t


@pytest.fixture
def marker():
    return probe.buildChain()[1]


def text(value):
    """Comparable form of a property value (Color and Mesh have no equality)."""
    if isinstance(value, t.Mesh):
        return [tuple(v) for v in value.vertices], list(value.indices)
    return repr(value)


def mesh():
    m = t.Mesh()
    m.vertices = [t.Vector(0, 0, 0), t.Vector(1, 0, 0), t.Vector(0, 1, 0)]
    m.indices = [0, 1, 2]
    return m


# (type, a value written and read back, a refused value, the refusal).
WRITES = [
    (tumbrac.kBoolean, True, 1, "Value must be kBoolean"),
    (tumbrac.kInteger, -7, True, "Value must be kInteger"),
    (tumbrac.kInteger, 2**31 - 1, 2**31, "Value must be kInteger"),
    (tumbrac.kScalar, 1.5, 1, "Value must be kScalar"),
    (tumbrac.kScalar3, t.Vector(1, 2, 3), (1, 2, 3), "Value must be kScalar3"),
    (tumbrac.kEnum, -32768, 40000, "Value must be int"),
    (tumbrac.kEnum, 3, tumbrac.kSuccess, "Value must be int"),
    (tumbrac.kColor, t.Color(0.2, 0.4, 0.6), 0xFF0000FF, "Value must be kColor"),
    (tumbrac.kString, "text", b"text", "Value must be kString"),
    (tumbrac.kLinear, 2.5, 2, "Value must be kLinear"),
    (tumbrac.kLinear3, t.Vector(0, 1, 0), t.VectorF(0, 1, 0), "Value must be kLinear3"),
    (tumbrac.kAngular3, t.Euler(0.5, 0, 0.25), t.Vector(0.5, 0, 0.25), "Value must be kAngular3"),
    (tumbrac.kMatrix4, t.Matrix.fromTranslation(t.Vector(1, 2, 3)), 1.0, "Value must be kMatrix"),
    (tumbrac.kMesh, mesh(), [], "Value must be kMesh"),
    (tumbrac.kTime, 4.0, 4, "Value must be kTime"),
    (tumbrac.kEntity, t.Entity(3), 3, "Value must be Entity"),
]


@pytest.mark.parametrize("kind, good, bad, refusal", WRITES,
                         ids=[f"{w[0].name}-{w[3]}" for w in WRITES])
def test_writes_check_the_exact_python_type(marker, kind, good, bad, refusal):
    marker["added"] = kind
    assert tumbrac.host.getInterface().getType(marker, "added") == kind
    marker["added"] = good
    assert text(marker["added"]) == text(good)
    assert text(marker["added", kind]) == text(good)
    with pytest.raises(RuntimeError) as raised:
        marker["added"] = bad
    assert str(raised.value) == refusal, (kind, bad)
    assert text(marker["added"]) == text(good), "a refused write changes nothing"


# (key, what reading it gives or raises); the marker's mass is 2.0.
READS = [
    ("mass", 2.0),
    (("mass", tumbrac.kScalar), 2.0),
    (("mass", tumbrac.kScalar, "ignored"), 2.0),
    (("mass", 2, None), 2.0),  # the triple converts its type
    (("mass", 2), RuntimeError("Second element must be PropertyType")),
    ((1, tumbrac.kScalar), RuntimeError("First element must be string")),
    (("mass",), RuntimeError("Unrecognised key")),
    (2, RuntimeError("Must be string or tuple")),
    ("noSuchProperty", RuntimeError("Unrecognised type: kInvalid")),
    (("mass", tumbrac.kReference), RuntimeError("Unrecognised type: kReference")),
]

# (key, value, the refusal); nothing is written.
REFUSED_WRITES = [
    (("mass", 2), 3.0, "Second element must be PropertyType"),
    (("mass", tumbrac.kScalar, None), 3.0, "Unrecognised key"),
    (("mass",), 3.0, "Unrecognised key"),
    (2, 3.0, "Must be string or tuple"),
    ("", 3.0, "Name must have at least 1 character"),
    ("", tumbrac.kScalar, "Name must have at least 1 character"),
    ("noSuchProperty", 3.0, "Unknown type"),
    (("mass", tumbrac.kAuto), 3.0, "Unknown type"),
    ("mass", tumbrac.kScalar, "Dynamic property already exists"),
]


@pytest.mark.parametrize("key, result", READS, ids=[repr(r[0]) for r in READS])
def test_key_forms_of_reading(marker, key, result):
    marker["mass"] = 2.0
    if isinstance(result, Exception):
        with pytest.raises(type(result)) as raised:
            marker[key]
        assert str(raised.value) == str(result), key
    else:
        assert marker[key] == result


@pytest.mark.parametrize("key, value, refusal", REFUSED_WRITES,
                         ids=[repr(r[:2]) for r in REFUSED_WRITES])
def test_key_forms_of_writing(marker, key, value, refusal):
    marker["mass"] = 2.0
    with pytest.raises(RuntimeError) as raised:
        marker[key] = value
    assert str(raised.value) == refusal, key
    assert marker["mass"] == 2.0
    marker["mass", tumbrac.kScalar] = 3.0
    assert marker["mass"] == 3.0


def test_a_type_assigned_to_a_new_name_adds_a_property_without_a_value(marker):
    assert "offset" not in marker
    marker["offset"] = tumbrac.kLinear3
    assert "offset" in marker and marker.hasProperty("offset")
    assert marker["offset"] == t.Vector(0, 0, 0)


@pytest.mark.parametrize("entity", [t.Entity(4294967295), t.Entity(0xFFFFE)], ids=["null", "dead"])
def test_invalid_entities(entity):
    with pytest.raises(RuntimeError, match="^Attempted to __getitem__ on invalid entity$"):
        entity["mass"]
    with pytest.raises(RuntimeError, match="^Attempted to __setitem__ on invalid entity$"):
        entity["mass"] = 1.0
    assert "mass" not in entity
