"""tumbrac.registry: entities, components by name, destruction and the scene document."""

import json

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import registry, scene
from tumbrac import types as t


@pytest.fixture
def chain():
    solver, *markers = probe.buildChain()
    return solver, markers


def test_the_null_entity():
    null = registry.null
    assert isinstance(null, t.Entity) and int(null) == -1
    assert not registry.valid(null) and registry.archetypeName(null) == ""
    assert registry.archetype(null) is tumbrac.kNone and not registry.isA(null, tumbrac.kAny)
    assert not registry.has("JointComponent", null)


def test_queries_of_a_marker(chain):
    _, (hip, _, _) = chain
    assert registry.valid(hip) and registry.name(hip) == scene.getName(hip)
    assert registry.archetype(hip) is tumbrac.kMarker and registry.archetypeName(hip) == "tmMarker"
    assert registry.isA(hip, tumbrac.kMarker) and not registry.isA(hip, tumbrac.kSolver)
    assert registry.has("RestComponent", hip) and not registry.has("SolverComponent", hip)
    assert registry.archetypeName(probe.bareEntity()) == ""
    made = registry.create(tumbrac.kMarker, name="made")
    assert registry.isA(made, tumbrac.kMarker)


# (call, exception type, its text): components by name outside the lists.
REFUSALS = [
    (lambda e: registry.emplace("RigidComponent", e), TypeError,
     "component not implemented: RigidComponent"),
    (lambda e: registry.erase("JointComponent", e), TypeError,
     "component not implemented: JointComponent"),
    (lambda e: registry.get("RestComponent", e), ValueError, "RestComponent"),
    (lambda e: registry.replace(e, 1.0), ValueError,
     "Could not replace component, unsupported component"),
    (lambda e: registry.replace(registry.null, 1.0), ValueError,
     "Could not replace component, invalid entity"),
    (lambda e: registry.emplace("JointComponent", registry.null), ValueError,
     "Invalid entity 4294967295"),
    (lambda e: registry.erase("FrozenComponent", registry.null), ValueError,
     "Invalid entity 4294967295"),
]


@pytest.mark.parametrize("case", range(len(REFUSALS)))
def test_components_by_name_refused(chain, case):
    call, kind, message = REFUSALS[case]
    with pytest.raises(kind) as raised:
        call(chain[1][0])
    assert str(raised.value) == message


def test_emplace_adds_or_resets_a_joint_component():
    bare = probe.bareEntity()
    assert not registry.has("JointComponent", bare)
    registry.emplace("JointComponent", bare)
    registry.emplace("JointComponent", bare)
    assert registry.has("JointComponent", bare)


def test_has_knows_the_live_event_component():
    bare = probe.bareEntity()
    assert not registry.has("LiveEventComponent", bare)
    probe.carryLiveEvent(bare)
    assert registry.has("LiveEventComponent", bare)
    assert not registry.has("LiveEventComponents", bare)


@pytest.mark.parametrize("tag", ["MaskedComponent", "FrozenComponent"])
def test_tags_emplaced_and_erased(chain, tag):
    _, (hip, spine, _) = chain
    assert not registry.has(tag, hip)
    registry.emplace(tag, hip)
    registry.emplace(tag, hip)
    assert registry.has(tag, hip) and not registry.has(tag, spine)
    registry.erase(tag, hip)
    assert not registry.has(tag, hip)
    registry.erase(tag, hip)
    assert registry.destroy(spine)
    with pytest.raises(ValueError, match="Invalid entity"):
        registry.emplace(tag, spine)


def test_view_lists_the_newest_first(chain):
    first = scene.create(tumbrac.kAnimationTrack, "first")
    second = scene.create(tumbrac.kAnimationTrack, "second")
    tracks = registry.view("TrackComponent")
    assert tracks.index(second) < tracks.index(first), tracks
    assert registry.view("ArchetypeComponent")[0] == second
    assert registry.view("RigidComponent") == []


def test_destroy_leaves_nothing_naming_the_entity(chain):
    solver, (hip, spine, head) = chain
    assert scene.select(spine) == tumbrac.kSuccess
    name = scene.getName(spine)
    size, alive = registry.size(), registry.alive()
    assert registry.destroy(spine) is True
    assert not registry.valid(spine) and registry.destroy(spine) is False
    assert (registry.size(), registry.alive()) == (size, alive - 1)
    assert scene.getSelection() == [] and scene.findByName(name) == registry.null
    assert [p.getEntity() for p in scene.getOutgoing(hip, "mass")].count(spine) == 0
    assert spine not in scene.findMembers(solver) and scene.getChildren(hip) == []


def test_dumps_is_the_scene_document(chain):
    _, (hip, _, _) = chain
    document = json.loads(registry.dumps())
    keywords = registry.dumps(debug=False, includeAnimation=False, includeSimulation=False)
    assert document["entities"] == json.loads(keywords)["entities"]
    assert {"entities", "context"} <= set(document), sorted(document)
    assert scene.getName(hip) in registry.dumps()
