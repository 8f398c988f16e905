"""tumbrac.scene: the scene model's functions, their order and their calling rules."""

import json

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import registry, scene
from tumbrac import types as t

ORDER = [
    "toDot", "isMembersDirty", "setMembersDirty", "unsetMembersDirty", "getCurrent", "setCurrent",
    "getCurrentFrame", "getCurrentIndex", "getSimulationFrame", "setSimulationFrame",
    "getSimulationFrameTarget", "setSimulationFrameTarget", "setCurrentFrame", "setCurrentIndex",
    "assign", "unassign", "ls", "getName", "getPath", "getShortestPath", "getEvaluationStatus",
    "getDefault", "getIncoming", "getOutgoing", "create", "duplicate", "destroy", "setEnabled",
    "setInternal", "setTransient", "setInitialised", "isEnabled", "isDisabled", "isDefault",
    "isInternal", "isTransient", "isInitialised", "valid", "invalid", "connect", "disconnect",
    "removed", "remove", "unremove", "select", "deselect", "deselectAll", "getSelection",
    "setSelection", "getSelectionState", "getOriginMatrix", "getScaleMatrix", "getRestMatrix",
    "getScaledRestMatrix", "getShapeMatrix", "getParent", "getChildren", "getGroup",
    "getCharacter", "getPivot", "getScenes", "setParent", "toRenderScale", "toPhysicalScale",
    "mapToRender", "getRoots", "getRoot", "isRoot", "findByName", "findBranch", "findHierarchy",
    "findParenthood", "findMembers", "findMemberOf", "findSymmetrical", "isMemberOf",
    "animationMatrix", "simulationMatrix", "outputMatrix", "finalMatrix", "enabled", "disabled",
]


def test_functions_in_registration_order_with_their_help_texts():
    names = [name for name, value in vars(scene).items() if callable(value)]
    assert names == ORDER
    help_texts = {
        "getCurrentFrame": "Get the current frame", "setCurrentFrame": "Set the current time",
        "remove": "Tag entity as removed (but not destroyed)", "isDefault": "Is it a default entity?",
        "getIncoming": "Get incoming properties to this property", "destroy": None, "ls": None,
    }
    assert {name: getattr(scene, name).__doc__ for name in help_texts} == help_texts


@pytest.fixture
def chain():
    """A solver, the current scene, and three markers, each the child of the one before."""
    solver, *markers = probe.buildChain()
    assert scene.setCurrent(solver) == tumbrac.kSuccess
    return solver, markers


M = t.Matrix.fromTranslation(t.Vector(1, 2, 3))

# (call of the solver and its markers, whether it is refused with TypeError):
# the keyword and positional rules.
CALLS = [
    (lambda s, hip, spine: scene.getCurrentFrame(), False),
    (lambda s, hip, spine: scene.getCurrentFrame(scene=s), False),
    (lambda s, hip, spine: scene.setCurrentFrame(5), False),
    (lambda s, hip, spine: scene.setCurrentIndex(5), True),  # its scene has no default
    (lambda s, hip, spine: scene.setCurrentIndex(index=0, scene=s), False),
    (lambda s, hip, spine: scene.setSimulationFrame(frame=1, scene=s), False),
    (lambda s, hip, spine: scene.destroy(entity=spine), True),
    (lambda s, hip, spine: scene.isEnabled(entity=hip), True),
    (lambda s, hip, spine: scene.setParent(child=spine, parent=hip), True),
    (lambda s, hip, spine: scene.connect(hip, "mass", spine, sourceProperty="mass"), True),
    (lambda s, hip, spine: scene.getName(entity=hip), False),
    (lambda s, hip, spine: scene.create(archetype=tumbrac.kMarker, name="byKeyword"), False),
    (lambda s, hip, spine: scene.findMembers(entity=s, arch=tumbrac.kMarker, enabledOnly=True),
     False),
    (lambda s, hip, spine: scene.findByName("hip"), False),
    (lambda s, hip, spine: scene.findSymmetrical(entity=hip), False),
    (lambda s, hip, spine: scene.select(entity=hip, append=True), False),
    (lambda s, hip, spine: scene.getSelection(archetype=tumbrac.kMarker), False),
    (lambda s, hip, spine: scene.toRenderScale(position=t.Vector(1, 0, 0), scene=s), False),
    (lambda s, hip, spine: scene.toRenderScale(mtx=M, scene=s), False),
    (lambda s, hip, spine: scene.toRenderScale(M), True),  # its scene has no default
    (lambda s, hip, spine: scene.mapToRender(mtx=M), False),
    (lambda s, hip, spine: scene.animationMatrix(entity=hip, scene=s), False),
    (lambda s, hip, spine: scene.finalMatrix(entity=hip), False),
    (lambda s, hip, spine: scene.getRestMatrix(hip, scene=s), True),
    (lambda s, hip, spine: scene.isMembersDirty(s, flags=tumbrac.kBuffer), True),
    (lambda s, hip, spine: scene.getIncoming(entity=spine, propertyName="mass"), False),
]


@pytest.mark.parametrize("case", range(len(CALLS)))
def test_keyword_and_positional_rules(chain, case):
    call, refused = CALLS[case]
    solver, (hip, spine, _) = chain
    if refused:
        with pytest.raises(TypeError):
            call(solver, hip, spine)
    else:
        call(solver, hip, spine)


def test_ls_leaves_the_defaults_out_unless_asked(chain):
    solver, markers = chain
    listed = scene.ls()
    assert set([solver, *markers]) <= set(listed)
    assert scene.ls(tumbrac.kMarker) == [e for e in listed if e == tumbrac.kMarker]
    defaults = [e for e in scene.ls(defaults=True) if e not in listed]
    assert defaults and all(scene.isDefault(e) for e in defaults), defaults
    assert not any(scene.isDefault(e) for e in listed)


def test_members_dirty_round_trip(chain):
    solver, markers = chain
    scene.setMembersDirty(solver, tumbrac.MembersDirty.kAll)
    scene.unsetMembersDirty(solver, tumbrac.MembersDirty.kAll)
    scene.setMembersDirty(solver, tumbrac.MembersDirty.kUiOutliner)
    assert scene.isMembersDirty(solver, tumbrac.MembersDirty.kUiOutliner)
    assert not scene.isMembersDirty(solver, tumbrac.MembersDirty.kBuffer)
    scene.unsetMembersDirty(solver, tumbrac.MembersDirty.kUiOutliner)
    assert not scene.isMembersDirty(solver, tumbrac.MembersDirty.kUiOutliner)
    with pytest.raises(RuntimeError):
        scene.isMembersDirty(markers[0], tumbrac.MembersDirty.kBuffer)  # not a solver


def test_entities_without_what_a_function_reads(chain):
    _, markers = chain
    bare = probe.bareEntity()
    assert [scene.getName(bare), scene.getPath(bare), scene.getShortestPath(bare)] == [
        "<Missing TmNameComponent>"] * 3
    assert scene.getName(markers[0]).startswith("hip")
    # Frame functions of an entity that is not a scene refuse to read.
    for call in (lambda: scene.getCurrentFrame(markers[0]),
                 lambda: scene.setCurrentIndex(0, t.Entity(4294967295)),
                 lambda: scene.setCurrentFrame(1, markers[0])):
        with pytest.raises(RuntimeError):
            call()


def test_frames_of_the_current_and_a_given_scene(chain):
    solver, _ = chain
    assert scene.setCurrentFrame(7) == tumbrac.kSuccess
    assert scene.getCurrentFrame() == 7 and scene.getCurrentFrame(solver) == 7
    assert scene.setSimulationFrameTarget(3) == tumbrac.kSuccess
    assert scene.setSimulationFrameTarget(3) == tumbrac.kIgnored
    assert scene.getSimulationFrameTarget(solver) == 3


def test_scale_functions_choose_by_argument_type(chain):
    solver, _ = chain
    assert isinstance(scene.toRenderScale(t.Vector(1, 2, 3), solver), t.Vector)
    assert isinstance(scene.toPhysicalScale(t.Matrix(), solver), t.Matrix)
    assert scene.toPhysicalScale(scene.toRenderScale(t.Vector(1, 2, 3), solver),
                                 solver) == t.Vector(1, 2, 3)


def test_hierarchy_membership_and_selection(chain):
    solver, (hip, spine, head) = chain
    assert scene.getParent(spine) == hip and scene.getChildren(hip) == [spine]
    assert scene.getParent(hip) == solver
    assert scene.isRoot(solver) and not scene.isRoot(head) and scene.getRoot(head) == solver
    assert sorted(map(int, scene.findBranch(hip, True))) == sorted(map(int, (hip, spine, head)))
    assert scene.isMemberOf(hip, solver) and scene.findMemberOf(hip) == [solver]
    assert scene.findByName(scene.getName(spine)) == spine
    assert scene.select(hip) == tumbrac.kSuccess
    assert scene.select(head, append=True) == tumbrac.kSuccess
    assert scene.getSelection() == [hip, head]
    assert scene.setSelection([spine]) == tumbrac.kSuccess
    assert scene.getSelection() == [spine] and scene.deselectAll() == tumbrac.kSuccess


def test_a_script_builds_and_evaluates_a_scene(chain):
    solver = scene.create(tumbrac.kSolver, "rig")
    first, second = (scene.create(tumbrac.kMarker, name) for name in ("first", "second"))
    for marker in (first, second):
        assert scene.assign(marker, solver) == tumbrac.kSuccess
    assert scene.connect(first, "mass", second, "mass") == tumbrac.kSuccess
    first["mass"] = 4.5
    assert [p.getEntity() for p in scene.getIncoming(second, "mass")] == [first]
    assert scene.findMembers(solver, tumbrac.kMarker) == [first, second]
    document = json.dumps(json.loads(registry.dumps()))
    assert all(scene.getName(e) in document for e in (solver, first, second))
    assert scene.destroy(second) == tumbrac.kSuccess
    assert not scene.valid(second) and scene.invalid(second)
