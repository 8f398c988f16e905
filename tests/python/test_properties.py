"""tumbrac.properties: the property block of an entity, dynamic properties and the graph."""

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import properties as props
from tumbrac import scene
from tumbrac import types as t


@pytest.fixture
def marker():
    return scene.create(tumbrac.kMarker, "subject")


def test_dynamic_property_life_cycle(marker):
    assert list(props.ls(marker)) == [] and isinstance(props.ls(marker), tumbrac.Strings)
    assert not props.hasProperty(marker, "extra")
    props.add(marker, "extra", tumbrac.kScalar)
    assert list(props.ls(marker)) == ["extra"] and props.hasProperty(marker, "extra")
    everything = props.ls(marker, dynamic=False)
    assert {"extra", "mass"} <= set(everything) and len(everything) > 2
    assert props.getType(marker, "extra") is tumbrac.kScalar
    props.setScalar(marker, "extra", 2.5)
    assert props.getScalar(marker, "extra") == 2.5 and marker["extra"] == 2.5
    for refused in (1, None):
        with pytest.raises(TypeError):
            props.ls(marker, refused)


# (call, exception, its text); "subject" is the marker's name.
REFUSALS = [
    (lambda e: props.add(e, "mass", tumbrac.kScalar), RuntimeError,
     "Dynamic property already exists"),
    (lambda e: props.add(e, "field", tumbrac.kField), RuntimeError, "Unsupported type"),
    (lambda e: props.getScalar(e, "nothing"), ValueError, "Property '{name}.nothing' does not exist"),
    (lambda e: props.setScalar(e, "nothing", 1.0), ValueError,
     "Property '{name}.nothing' does not exist"),
    (lambda e: props.getBoolean(e, "mass"), ValueError,
     "mass is of 'kScalar' type, it was expected to be 'kBoolean'"),
    # No PropertyType member answers the engine's kInvalid (19).
    (lambda e: props.getType(e, "nothing"), ValueError, "19 is not a valid PropertyType."),
    (lambda e: props.setEnum(e, "mass", 40000), TypeError, None),
    (lambda e: props.setInteger(e, "mass", 2**31), TypeError, None),
    (lambda e: props.getScalar(probe.bareEntity(), "mass"), RuntimeError, None),
]


@pytest.mark.parametrize("case", range(len(REFUSALS)))
def test_refusals(marker, case):
    call, kind, text = REFUSALS[case]
    with pytest.raises(kind) as raised:
        call(marker)
    if text:
        assert str(raised.value) == text.format(name=scene.getName(marker)), case
    assert list(props.ls(marker)) == []


def mesh(n):
    m = t.Mesh()
    m.vertices = [t.Vector(i, 0, 0) for i in range(n)]
    return m


# (type, setter, getter, value, how to compare).
TYPED = [
    (tumbrac.kBoolean, props.setBoolean, props.getBoolean, True, repr),
    (tumbrac.kInteger, props.setInteger, props.getInteger, -(2**31), repr),
    (tumbrac.kEnum, props.setEnum, props.getEnum, -32768, repr),
    (tumbrac.kColor, props.setColor, props.getColor, t.Color(0.5, 0.25, 0.0), repr),
    (tumbrac.kMatrix4, props.setMatrix, props.getMatrix, t.Matrix.fromScaling(t.Vector(2, 3, 4)),
     repr),
    (tumbrac.kMesh, props.setMesh, props.getMesh, mesh(3), lambda m: len(m.vertices)),
    (tumbrac.kScalar, props.setScalar, props.getScalar, 0.125, repr),
    (tumbrac.kScalar3, props.setScalar3, props.getScalar3, t.Vector(1, 2, 3), repr),
    (tumbrac.kLinear, props.setLinear, props.getLinear, 7.5, repr),
    (tumbrac.kLinear3, props.setLinear3, props.getLinear3, t.Vector(0, 0, -1), repr),
    (tumbrac.kAngular3, props.setAngular3, props.getAngular3, t.Euler(0.5, 0.25, 0), repr),
    (tumbrac.kString, props.setString, props.getString, "text", repr),
    (tumbrac.kTime, props.setTime, props.getTime, 3.0, repr),
    (tumbrac.kEntity, props.setEntity, props.getEntity, t.Entity(7), repr),
]


@pytest.mark.parametrize("kind, set_value, get_value, value, same", TYPED,
                         ids=[row[0].name for row in TYPED])
def test_typed_round_trips(marker, kind, set_value, get_value, value, same):
    props.add(marker, "value", kind)
    assert set_value(marker, "value", value) is None
    assert same(get_value(marker, "value")) == same(value)
    assert same(marker["value"]) == same(value)


def test_a_read_mesh_is_a_copy(marker):
    props.add(marker, "shape", tumbrac.kMesh)
    props.setMesh(marker, "shape", mesh(3))
    read = props.getMesh(marker, "shape")
    read.vertices.append(t.Vector(9, 9, 9))
    assert len(props.getMesh(marker, "shape").vertices) == 3
    props.setMesh(marker, "shape", read)
    assert len(props.getMesh(marker, "shape").vertices) == 4


def test_connections_edges_payloads_and_dirty_state(marker):
    other = scene.create(tumbrac.kMarker, "other")
    assert props.connect(marker, "mass", other, "mass") == tumbrac.kSuccess
    assert props.connect(marker, "mass", other, "nothing") == tumbrac.kFailure
    (source,) = props.getIncoming(other, "mass")
    payload = props.getPayload(source)
    assert (payload.entity, payload.propertyName) == (marker, "mass")
    outgoing = [props.getPayload(node) for node in props.getOutgoing(marker, "mass")]
    assert (other, "mass") in [(p.entity, p.propertyName) for p in outgoing]
    assert any(edge[0] == source for edge in props.getEdges())
    props.setScalar(marker, "mass", 3.0)
    assert props.isDirty(other, "mass")
    assert props.disconnect(marker, "mass", other, "mass") == tumbrac.kSuccess
    assert list(props.getIncoming(other, "mass")) == []
    assert list(props.getIncoming(other, "nothing")) == [] and not props.isDirty(other, "nothing")
