"""tumbrac.fn: the function sets, on a pendulum a script builds and steps."""

import enum

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import animation, fn, physics, registry, scene
from tumbrac import types as t

ORDER = [
    "Physics", "TmPhysicsGeometryDescription", "PhysicsSphereDescription",
    "PhysicsBoxDescription", "DriveEnum", "PhysicsBase", "Joint", "Link", "Drive", "Scene",
    "Buffer", "Track", "Clip",
]


def test_classes_in_their_order_with_their_help_texts():
    classes = [name for name, value in vars(fn).items() if isinstance(value, type)]
    assert classes == ORDER
    assert fn.__doc__ == "Function sets"
    for name in ["Physics", "Drive", "Scene", "Buffer", "Track", "Clip"]:
        assert getattr(fn, name).__init__.__doc__ == "Constructor", name
    assert fn.Link.addForce.__doc__ is None and fn.Clip.evaluate.__doc__ is None
    assert fn.Clip.setKeyframe.__doc__.splitlines() == [
        "Set keyframe at a specific index",
        "Set matrix keyframe at all 16 indices of `propertyName`",
        "Set vector keyframe at all 3 indices of `propertyName`"]
    assert issubclass(fn.Joint, fn.PhysicsBase) and issubclass(fn.Link, fn.PhysicsBase)
    assert issubclass(fn.PhysicsSphereDescription, fn.TmPhysicsGeometryDescription)
    for made_natively in [fn.PhysicsBase, fn.Joint, fn.Link, fn.PhysicsBoxDescription]:
        with pytest.raises(TypeError):
            made_natively()


def test_drive_enum_is_a_plain_enumeration_exported_onto_the_module():
    assert issubclass(fn.DriveEnum, enum.Enum) and not issubclass(fn.DriveEnum, int)
    assert [(m.name, m.value) for m in fn.DriveEnum] == [
        ("kAll", 0), ("kX", 1), ("kY", 2), ("kZ", 3), ("kXYZ", 4), ("kSLERP", 5)]
    assert fn.kXYZ is fn.DriveEnum.kXYZ and fn.kXYZ.value == 4
    drive = fn.Drive(10, 2.5)
    assert (drive.stiffness, drive.damping) == (10.0, 2.5)
    drive.damping = 1.0
    assert drive.damping == 1.0
    with pytest.raises(TypeError):
        fn.Drive(stiffness=1.0, damping=2.0)
    with pytest.raises(TypeError):
        fn.Physics(registry.null).createJoint(registry.null).setDrive(drive, 4)


PIVOT = t.Vector(0, 100, 0)
ARM = 50.0  # cm from the pivot to the ball's centre
RADIUS = 2.0


@pytest.fixture
def pendulum():
    """A pivot held by its animation and a ball on a 50 cm arm from it, level: released at
    frame 0 and evaluated through frame 1 by the solver; later frames are the test's."""
    solver = scene.create(tumbrac.kSolver, "pendulum")
    pivot = scene.create(tumbrac.kMarker, "pivot", solver)
    bob = scene.create(tumbrac.kMarker, "bob", pivot)
    for marker, parent in [(pivot, solver), (bob, pivot)]:
        assert scene.setParent(marker, parent) == tumbrac.kSuccess
        assert scene.assign(marker, solver) == tumbrac.kSuccess
    pivot["inputType"] = 2  # animated
    pivot["inputMatrix"] = t.Matrix.fromTranslation(PIVOT)
    # The ball's frame, and so its joint, lies at the pivot; the ball hangs an arm away.
    bob["inputMatrix"] = t.Matrix.fromTranslation(PIVOT)
    bob["shapeOffset"] = t.Vector(ARM, 0, 0)
    bob["shapeRadius"] = RADIUS
    bob["linearDamping"] = 0.0
    bob["angularDamping"] = 0.0
    assert scene.setCurrent(solver) == tumbrac.kSuccess
    host = tumbrac.host.getInterface()
    for frame in (0, 1):
        host.setAbsoluteFrame(frame)
        host.setTime(solver, "currentTime", (frame + 0.5) / host.getPlaybackRate(), False)
        assert solver["startState"] == 0
    yield solver, pivot, bob
    scene.destroy(solver)


def step(solver, *frames):
    """Simulates and records the frames, as the solver's own step does."""
    frames_of_scene = fn.Scene(solver)
    for frame in frames:
        assert frames_of_scene.touchCurrentIndex(frame) == tumbrac.kSuccess
        assert physics.simulate(solver, frame) == tumbrac.kSuccess
        assert physics.fetch(solver, frame) == tumbrac.kSuccess
        assert frames_of_scene.setSimulationFrame(frame) == tumbrac.kSuccess


def restore(solver, frame):
    """Back to a recorded frame, to step on from there."""
    assert physics.restore(solver, frame) == tumbrac.kSuccess
    assert fn.Scene(solver).setSimulationFrame(frame) in (tumbrac.kSuccess, tumbrac.kIgnored)


def substep(solver):
    """The time of one substep, s."""
    return 1.0 / tumbrac.host.getInterface().getPlaybackRate() / solver["substeps"]


def centre(link):
    return link.getPose() * link.getCenterOfMass()


def near(a, b, tolerance):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def test_the_stepped_pendulum_swings_about_its_pivot_and_its_matrices_agree(pendulum):
    solver, pivot, bob = pendulum
    link = fn.Physics(solver).getLink(bob)
    assert link.isValid() and link.getEntity() == bob
    assert not physics.isKinematic(bob) and physics.isKinematic(pivot)
    mass = physics.getMass(bob)
    assert mass == pytest.approx(4 / 3 * 3.141592653589793 * RADIUS**3, rel=1e-6)  # density 1
    inertia = link.getMassSpaceInertiaTensor()
    assert near(inertia, [0.4 * mass * RADIUS**2] * 3, 1e-3)  # a solid ball's
    assert near(physics.getAngularMass(bob), inertia, 1e-3)
    assert near(link.getCenterOfMass(), t.Vector(ARM, 0, 0), 1e-9)
    # Released level at frame 0, gravity's torque about the pivot spins it up.
    step(solver, 2)
    about_pivot = inertia.x + mass * ARM**2
    seconds = 2 / tumbrac.host.getInterface().getPlaybackRate()
    spin = -mass * 982.0 * ARM / about_pivot * seconds
    assert near(link.getAngularVelocity(), t.Vector(0, 0, spin), 0.005 * abs(spin))
    step(solver, *range(3, 9))
    assert fn.Scene(solver).getSimulationFrame() == 8
    # Matrices: the body's through tumbrac.physics and through its link (one scale here),
    # the animation the pivot holds to.
    assert link.getPose() == physics.getMatrix(bob)
    assert near(physics.getCenterOfMass(bob), link.getCenterOfMass(), 1e-9)
    assert physics.getMatrix(pivot).translation() == PIVOT
    assert animation.getMatrix(pivot, solver).translation() == PIVOT
    assert animation.getMatrix(entity=bob, scene=solver).translation() == PIVOT
    # Down on its arm (the joint gives a little under the swing's pull).
    ball = centre(link)
    assert (ball - PIVOT).length() == pytest.approx(ARM, rel=0.04)
    assert PIVOT.y - ball.y > 0.5 * ARM


def test_a_force_on_the_freed_ball_gives_f_equals_m_a(pendulum):
    solver, _, bob = pendulum
    link = fn.Physics(solver).getLink(bob)
    # Freed from its pivot, the ball falls; from the same frame, once without and once with a
    # force for one substep (the ball's speed then changes by F dt / m and carries it on).
    assert link.getJoint().setEnabled(False) == tumbrac.kSuccess
    step(solver, 2, 3)
    step(solver, 4)
    falling = centre(link)
    force = t.Vector(1000.0, 0, -500.0)
    restore(solver, 3)
    assert link.addForce(force, t.kForce) == tumbrac.kSuccess
    step(solver, 4)
    pushed = centre(link)
    dt = substep(solver)
    acceleration = (pushed - falling) / (solver["substeps"] * dt * dt)
    mass = physics.getMass(bob)
    assert near(acceleration * mass, force, 1e-3 * force.length())
    assert abs(pushed.y - falling.y) < 1e-9


def test_a_made_joint_starts_disabled_and_free_and_its_drive_holds(pendulum):
    solver, _, bob = pendulum
    physics_fn = fn.Physics(solver)
    link = physics_fn.getLink(bob)
    assert link.getJoint().setEnabled(False) == tumbrac.kSuccess
    step(solver, 2)
    held_at = link.getPose()
    # To the world (no parent), at the identity frames: disabled, every axis free.
    joint = physics_fn.createJoint(bob, parentFrame=held_at)
    assert joint.isValid() and not joint.getParent().isValid()
    assert joint.getChild().getEntity() == bob
    assert joint.getParentFrame() == held_at and joint.getChildFrame() == t.Matrix()

    def fall_from_frame_2():
        restore(solver, 2)
        step(solver, 3, 4)
        return (held_at.translation() - link.getPose().translation()).length()

    free_fall = fall_from_frame_2()
    assert free_fall > 1.0
    assert fall_from_frame_2() == pytest.approx(free_fall, abs=1e-9), "disabled"
    assert joint.setEnabled(True) == tumbrac.kSuccess
    assert fall_from_frame_2() == pytest.approx(free_fall, abs=1e-6), "every axis free"
    assert joint.setDrive(fn.Drive(1e6, 2e3), fn.kXYZ) == tumbrac.kSuccess
    assert joint.setDrivePosition(t.Matrix()) == tumbrac.kSuccess
    assert fall_from_frame_2() < 0.05 * free_fall, "the linear drive holds it"


def test_handles_that_found_nothing_answer_neutral_values_and_failures(pendulum):
    solver, pivot, bob = pendulum
    physics_fn = fn.Physics(solver)
    link = physics_fn.getLink(solver)  # the solver has no body
    joint = physics_fn.createJoint(solver)
    for handle in [link, joint, link.getJoint(), joint.getParent(), joint.getChild()]:
        assert not handle.isValid()
    force = (t.Vector(1, 0, 0), t.kForce)
    for status in [link.addForce(*force), link.addTorque(*force), link.setMasked(),
                   link.setFrozen(False), joint.setEnabled(True), joint.setDrive(fn.Drive(1, 1)),
                   joint.setDrivePosition(t.Matrix())]:
        assert status == tumbrac.kFailure
    assert not link.isMasked() and not link.isFrozen()
    assert link.getEntity() == registry.null
    assert link.getPose() == t.Matrix() and joint.getParentFrame() == t.Matrix()
    for vector in [link.getCenterOfMass(), link.getAngularVelocity(),
                   link.getMassSpaceInertiaTensor()]:
        assert vector == t.Vector(0, 0, 0)
    # A solver without a scene, and a scene without dynamic bodies.
    sceneless = fn.Physics(registry.null)
    assert sceneless.setGravity(t.Vector(0, -1, 0)) == tumbrac.kFailure
    assert sceneless.setLinearDamping(1.0) == tumbrac.kIgnored
    assert not sceneless.getLink(bob).isValid()
    # The shape cast casts nothing: no hit.
    for geom in [probe.sphereDescription(1.0), probe.boxDescription(t.Vector(1, 2, 3))]:
        line = (t.Vector(0, 200, 0), t.Vector(0, -200, 0))
        assert physics_fn.raycast(*line, geom, t.Matrix()) is None
    sphere = probe.sphereDescription(1.5)
    assert isinstance(sphere, fn.PhysicsSphereDescription) and sphere.radius == 1.5
    assert probe.boxDescription(t.Vector(1, 2, 3)).extents == t.Vector(1, 2, 3)
    # The other sets raise the registry's error for an entity without what they read.
    for call in [lambda: fn.Buffer(pivot, t.kSimulation).getSize(),
                 lambda: fn.Clip(bob).getTargets(), lambda: fn.Scene(bob).getSimulationFrame(),
                 lambda: physics.simulate(bob, 1)]:
        with pytest.raises(RuntimeError):
            call()


def test_link_tags_scene_damping_and_gravity(pendulum):
    solver, pivot, bob = pendulum
    physics_fn = fn.Physics(solver)
    link = physics_fn.getLink(bob)
    assert link.setMasked() == tumbrac.kSuccess and link.isMasked()
    assert registry.has("MaskedComponent", bob)
    assert link.setMasked(False) == tumbrac.kSuccess and not link.isMasked()
    assert link.setFrozen(value=True) == tumbrac.kSuccess and link.isFrozen()
    assert physics_fn.setLinearDamping(0.0) == tumbrac.kSuccess
    assert physics_fn.setAngularDamping(0.0) == tumbrac.kSuccess
    assert physics_fn.setGravity(t.Vector(0, 0, 0)) == tumbrac.kSuccess


def test_the_ray_cast_hits_the_ball_where_it_is(pendulum):
    solver, _, bob = pendulum
    step(solver, *range(2, 7))
    ball = centre(fn.Physics(solver).getLink(bob))
    above = ball + t.Vector(0, 30, 0)
    hit = physics.raycast(solver, above, t.Vector(0, -2, 0))
    assert hit.entity == bob
    assert near(hit.position, ball + t.Vector(0, RADIUS, 0), 1e-3)
    assert near(hit.normal, t.Vector(0, 1, 0), 1e-3)
    assert hit.distance == pytest.approx(30 - RADIUS, abs=1e-3)
    assert physics.raycast(solver, above, t.Vector(0, 1, 0)).entity == registry.null


def test_the_frame_sets_of_a_scene_and_its_buffers(pendulum):
    solver, _, _ = pendulum
    step(solver, 2, 3)
    frames = fn.Scene(solver)
    assert frames.getSimulationFrame() == 3 and frames.getCurrentIndex() == 3
    assert frames.setSimulationFrameTarget(frame=9) == tumbrac.kSuccess
    assert frames.setSimulationFrameTarget(9) == tumbrac.kIgnored
    assert frames.getSimulationFrameTarget() == 9
    assert frames.setCurrentIndex(index=2) == tumbrac.kSuccess and frames.getCurrentIndex() == 2
    buffer = fn.Buffer(solver, t.kSimulation)
    assert not buffer.isEmpty() and buffer.getSize() > 3 and buffer.getCurrentIndex() == 2
    assert buffer.getSampleState(1) in (tumbrac.kActive, tumbrac.kCopied, tumbrac.kInitialised)
    assert isinstance(buffer.isContinuous(), bool)
    assert frames.setCurrentFrame(4) == tumbrac.kSuccess and frames.getCurrentFrame() == 4
    default_clip = scene.getDefault(t.kSimulationClip)
    assert fn.Track(scene.getDefault(t.kSimulationTrack)).ls(time=0.0) == [default_clip]


def test_archetypes_by_value_and_by_entity(pendulum):
    solver, _, bob = pendulum
    listed = tumbrac.archetypes.ls()
    assert len(listed) == 21 and isinstance(listed, tumbrac.TmArchetypeBases)
    names = {a.getTypeName() for a in listed}
    assert {"kMarker", "kSolver", "kAnimationClip"} <= names
    marker = tumbrac.archetypes.get(tumbrac.kMarker)
    assert marker.getTypeName() == "kMarker" and marker.getArchetype() == tumbrac.kMarker
    assert tumbrac.archetypes.fromEntity(bob).getTypeName() == "kMarker"
    assert tumbrac.archetypes.fromEntity(entity=solver).getTypeName() == "kSolver"
    assert tumbrac.archetypes.get(tumbrac.kAny) is None
    assert tumbrac.archetypes.fromEntity(registry.null) is None
    assert tumbrac.archetypes.get.__doc__ == "Return TmArchetypeBase instance from `arch`"


@pytest.fixture
def clip(pendulum):
    """An animation clip of its own, and the pendulum's ball to animate."""
    made = scene.create(tumbrac.kAnimationClip, "keys")
    yield fn.Clip(made), made, pendulum[2]
    if scene.valid(made):
        scene.destroy(made)


def test_keyframes_set_evaluated_and_removed_through_the_three_overloads(clip):
    keys, _, bob = clip
    moved = t.Matrix.fromTranslation(t.Vector(10, 20, 30))
    step_out = t.Tangent(t.TangentType.kStep)
    # One name, by the value's type: a scalar (an int converts), a matrix, a vector.
    assert keys.setKeyframe(bob, "mass", 0, 1.0) == tumbrac.kSuccess
    assert keys.setKeyframe(bob, "mass", 10, 3, index=0) == tumbrac.kSuccess
    assert keys.setKeyframe(bob, "inputMatrix", 0, t.Matrix()) == tumbrac.kSuccess
    assert keys.setKeyframe(targetEntity=bob, propertyName="inputMatrix", time=10,
                            value=moved) == tumbrac.kSuccess
    assert keys.setKeyframe(bob, "centerOfMass", 0, t.Vector(1, 2, 3),
                            tangentOut=step_out) == tumbrac.kSuccess
    assert keys.setKeyframe(bob, "centerOfMass", 10, t.Vector(4, 5, 6)) == tumbrac.kSuccess
    channels = keys.getTarget(bob).getChannels()
    assert {name: len(channels[name].getCurves()) for name in channels} == {
        "mass": 1, "inputMatrix": 16, "centerOfMass": 3}

    assert keys.evaluate(bob, "mass", 5) == pytest.approx(2.0)
    assert keys.evaluate(bob, "inputMatrix", 10, 12) == 10.0  # index 12: x translation
    assert keys.evaluateMatrix(bob, "inputMatrix", 10) == moved
    assert keys.evaluateVector(bob, "centerOfMass", 5) == t.Vector(1, 2, 3)  # stepped
    # By the key's index, not its time: key 1 lies at time 10.
    assert keys.getInterpolation(bob, "centerOfMass", 0).tanOut.type == t.TangentType.kStep
    assert keys.getInterpolation(bob, "centerOfMass", 1).tanOut.type == t.TangentType.kLinear
    assert keys.indexAtTime(bob, "mass", 9.0) == 1
    assert keys.hasKeyframe(bob, "centerOfMass", 10, index=2)

    assert keys.removeKeyframe(bob, "centerOfMass", 10, index=1) == tumbrac.kSuccess
    assert not keys.hasKeyframe(bob, "centerOfMass", 10, index=1)
    assert keys.hasKeyframe(bob, "centerOfMass", 10)
    assert keys.removeKeyframe(bob, "mass", 0) == tumbrac.kSuccess
    assert keys.evaluate(bob, "mass", 0) == 3.0, "the key left"
    assert keys.removeAllKeyframes(bob, "inputMatrix", 10) == tumbrac.kSuccess
    assert keys.removeAllKeyframes(bob, "inputMatrix", 10) == tumbrac.kFailure, "no key there"
    assert keys.removeAllKeyframes(bob, "noSuchChannel", 10) == tumbrac.kIgnored
    assert keys.evaluateMatrix(bob, "inputMatrix", 10) == t.Matrix(), "the key at 0"
    assert keys.removeAllKeyframes(bob, "inputMatrix", 0) == tumbrac.kSuccess
    # Without a curve, the property's own value.
    assert keys.evaluateMatrix(bob, "inputMatrix", 0) == t.Matrix.fromTranslation(PIVOT)
    assert keys.offset(bob, "mass", 5.0) == tumbrac.kSuccess
    assert keys.hasKeyframe(bob, "mass", 15)
    assert keys.offset(bob, "noSuchChannel", 5.0) == tumbrac.kIgnored
    with pytest.raises(TypeError):
        keys.setKeyframe(bob, "mass", 0, "heavy")
    with pytest.raises(ValueError, match="does not exist"):
        keys.evaluate(bob, "noSuchProperty", 0)


def test_the_clip_views_see_its_animation_and_never_outlive_it(pendulum):
    bob = pendulum[2]
    earlier = scene.create(tumbrac.kAnimationClip, "earlier")
    made = scene.create(tumbrac.kAnimationClip, "viewed")
    keys = fn.Clip(made)
    assert keys.setKeyframe(bob, "mass", 0, 1.0) == tumbrac.kSuccess
    targets = keys.getTargets()
    target = keys.getTarget(bob)
    channels = target.getChannels()
    assert isinstance(targets, tumbrac.ClipTargets) and isinstance(target, t.ClipTarget)
    # Views: later keys show in them, edits through them reach the clip; a copy stands alone.
    assert keys.setKeyframe(bob, "shapeRadius", 0, 2.0) == tumbrac.kSuccess
    assert sorted(channels) == ["mass", "shapeRadius"] and list(targets) == [bob]
    copied = tumbrac.ClipTargets(targets)
    del channels["shapeRadius"]
    assert not keys.hasKeyframe(bob, "shapeRadius", 0)
    # The viewed clip's animation moves into the place of the one destroyed.
    scene.destroy(earlier)
    assert sorted(channels) == ["mass"] and list(targets) == [bob]
    # The target's last key removed prunes it: the target's views say so, the clip's stand.
    assert keys.removeKeyframe(bob, "mass", 0) == tumbrac.kSuccess
    assert not keys.hasTarget(bob) and len(targets) == 0
    for use in [lambda: list(channels), lambda: target.getChannels()]:
        with pytest.raises(RuntimeError, match="no longer animates"):
            use()
    assert list(copied) == [bob] and sorted(copied[bob].getChannels()) == ["mass", "shapeRadius"]
    # The clip gone, so are its views.
    scene.destroy(made)
    with pytest.raises(RuntimeError, match="is gone"):
        len(targets)
