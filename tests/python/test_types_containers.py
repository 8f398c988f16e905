"""Container classes of the root module: one list-like and one dict-like class stand for all."""

import pathlib

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import types as t

V = t.Vector


def test_list_container_construction_and_copies():
    vectors = tumbrac.Vectors([V(1, 2, 3), V(4, 5, 6)])
    assert len(vectors) == 2 and bool(vectors) and not tumbrac.Vectors()
    assert repr(vectors) == "Vectors([1, 2, 3, 4, 5, 6])"
    assert list(tumbrac.Vectors(vectors)) == list(vectors)
    element = vectors[0]
    element.x = 100  # an element is handed out as a copy
    assert vectors[0] == V(1, 2, 3)
    for item in vectors:
        item.y = 100
    assert vectors[1] == V(4, 5, 6)
    assert vectors[-1] == V(4, 5, 6)


def test_list_container_operations():
    uints = tumbrac.Uints(range(5))
    steps = [
        (lambda u: u.append(7), [0, 1, 2, 3, 4, 7]),
        (lambda u: u.insert(0, 9), [9, 0, 1, 2, 3, 4, 7]),
        (lambda u: u.insert(-1, 8), [9, 0, 1, 2, 3, 4, 8, 7]),
        (lambda u: u.pop(), [9, 0, 1, 2, 3, 4, 8]),
        (lambda u: u.pop(0), [0, 1, 2, 3, 4, 8]),
        (lambda u: u.__delitem__(1), [0, 2, 3, 4, 8]),
        (lambda u: u.__delitem__(slice(None, None, 2)), [2, 4]),
        (lambda u: u.extend([5, 5]), [2, 4, 5, 5]),
        (lambda u: u.__setitem__(-1, 6), [2, 4, 5, 6]),
        (lambda u: u.remove(4), [2, 5, 6]),
        (lambda u: u.clear(), []),
    ]
    for step, (operation, expected) in enumerate(steps):
        operation(uints)
        assert list(uints) == expected, step
    uints.extend([1, 2, 1])
    assert uints.count(1) == 2 and 2 in uints and 7 not in uints and "a" not in uints
    assert list(uints[::-1]) == [1, 2, 1] and isinstance(uints[1:], tumbrac.Uints)
    assert uints == tumbrac.Uints([1, 2, 1]) and uints != tumbrac.Uints([1])
    assert repr(uints) == "Uints([1, 2, 1])"


@pytest.mark.parametrize("call, exception", [
    (lambda: tumbrac.Uints()[0], IndexError),
    (lambda: tumbrac.Uints().pop(), IndexError),
    (lambda: tumbrac.Uints([1])[-2], IndexError),
    (lambda: tumbrac.Uints([-1]), TypeError),
    (lambda: tumbrac.Uints().append(1.5), TypeError),
    (lambda: tumbrac.Uints([1]).remove(2), ValueError),
    (lambda: tumbrac.Vectors([1, 2]), TypeError),
    (lambda: probe.uints(["a"]), TypeError),
])
def test_list_container_errors(call, exception):
    with pytest.raises(exception):
        call()


def test_lists_convert_implicitly_and_element_kinds():
    result = probe.uints([3, 2, 1])
    assert isinstance(result, tumbrac.Uints) and list(result) == [3, 2, 1]
    assert list(probe.uints((x for x in [4]))) == [4]
    mesh = t.Mesh()
    mesh.hard = [True, False]
    mesh.indices = tumbrac.Uints([0, 1, 2])
    assert list(mesh.hard) == [True, False] and list(mesh.indices) == [0, 1, 2]
    assert list(tumbrac.Paths(["/tmp/a"])) == [pathlib.Path("/tmp/a")]
    assert list(tumbrac.Edges([(1, 2)])) == [(1, 2)]
    assert list(tumbrac.Strings("ab")) == ["a", "b"]
    assert list(tumbrac.Enums([-32768])) == [-32768]


def test_map_container_views_copies_and_constructors():
    target = probe.clipTarget()
    channels = target.getChannels()
    assert isinstance(channels, tumbrac.ClipChannels)
    assert sorted(channels) == ["offset", "weight"] and "weight" in channels and 3 not in channels
    assert len(channels["offset"].getCurves()) == 3
    keyframes = list(channels["weight"].getCurves()[0])
    assert [(k.time, k.value) for k in keyframes] == [(0, 0), (1, 10), (2, 20)]
    assert keyframes[0].tanOut.type == t.TangentType.kStep and keyframes[0].tanOut.y == 2.0
    # The map is the target's own: deleting from it changes the target.
    del channels["offset"]
    assert sorted(target.getChannels()) == ["weight"]
    # An element read from the map is a copy.
    curves = channels["weight"].getCurves()
    del curves[0]
    assert len(channels["weight"].getCurves()) == 1
    copied = tumbrac.ClipChannels(channels)
    copied.clear()
    assert len(channels) == 1 and not copied
    from_dict = tumbrac.ClipChannels({"a": channels["weight"]})
    assert probe.channelNames({"b": channels["weight"], "c": channels["weight"]}) == ["b", "c"]
    assert list(from_dict.keys()) == ["a"] and len(from_dict.values()) == 1
    assert [key for key, _ in from_dict.items()] == ["a"]
    from_dict.update(channels)
    assert sorted(from_dict) == ["a", "weight"]
    assert repr(tumbrac.Curves()) == "Curves({})"
    with pytest.raises(KeyError):
        channels["missing"]
    with pytest.raises(KeyError):
        del channels["missing"]


def test_curve_iterator_keeps_its_curve():
    curve = probe.clipTarget().getChannels()["weight"].getCurves()[0]
    iterator = iter(curve)
    del curve
    assert [k.time for k in iterator] == [0, 1, 2]
