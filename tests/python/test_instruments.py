"""tumbra.instruments: the script instruments, played by notes of a clip on balls a solver
simulates, measured by where the balls go."""

import base64
import contextlib
import io
import math
import types

import png_image
import pytest
import tumbra_testing as probe
import tumbrac as tm
from instrument_stage import GRAVITY, near, stage  # noqa: F401 (a fixture)
from tumbrac import render, scene
from tumbrac import types as t

import tumbra.instruments
from tumbra import icons

# name, class, label, icon, instantaneous, help text
TABLE = [
    ("pinch", "PinchInstrument", "", icons.Point, False, "Pinch, drag a single Marker"),
    ("fk", "FkInstrument", "FK", icons.Translate, False,
     "FK, manipulate Markers with forward kinematics"),
    ("ik", "IkInstrument", "IK", icons.Translate3, False,
     "IK, manipulate Markers with inverse kinematics"),
    ("drop", "DropInstrument", "", icons.Drop, False,
     "Drop, apply a downward force to Marker(s), similar to gravity"),
    ("tense", "TenseInstrument", "", icons.Bend, False,
     "Tense, return local orientation to its animated position"),
    ("simpleTense", "SimpleTenseInstrument", "", icons.Tense, False,
     "Apply torque externally, as opposed to via a joint"),
    ("restore", "RestoreInstrument", "", icons.ArrowBackward, False,
     "Restore, return simulation to its animated position"),
    ("attach", "AttachInstrument", "", icons.Point, True, "Attach, constrain two Markers"),
    ("mask", "MaskInstrument", "", icons.Point, True, "Mask, prevent a Marker from moving"),
]


def test_the_nine_are_registered_at_start_up_with_their_help():
    assert sorted(i.name for i in tm.instrument.ls()) == sorted(row[0] for row in TABLE)
    for name, cls, label, icon, instantaneous, text in TABLE:
        found = tm.instrument.find(name)
        assert isinstance(found, tumbra.instruments.base.Instrument)
        assert (type(found).__name__, found.label, found.icon, found.is_instantaneous) == (
            cls, label, icon, instantaneous), name
        assert (found.summary(), found.description()) == (text, []), name
    assert issubclass(type(tm.instrument.find("ik")), type(tm.instrument.find("fk")))


def test_the_base_and_its_help_texts():
    base = tumbra.instruments.base.Instrument
    assert (base.name, base.label, base.icon, base.is_instantaneous) == (
        "noname", "", icons.Question, False)
    assert icons.unpack(icons.Question) == (1, 29)

    class Undocumented(base):
        pass

    class Documented(base):
        """First line

        Second line
        Third line
        """

    assert (Undocumented().summary(), Undocumented().description()) == ("", "")
    assert Documented().summary() == "First line"
    assert Documented().description() == ["", "Second line", "Third line"]


def test_install_and_uninstall_in_order(monkeypatch):
    calls = []
    monkeypatch.setattr(tm.instrument, "register", lambda name, obj: calls.append(name))
    monkeypatch.setattr(tm.instrument, "unregister", lambda name: calls.append("-" + name))
    tumbra.instruments.uninstall()
    tumbra.instruments.install()
    order = ["pinch", "fk", "ik", "drop", "tense", "simpleTense", "restore", "attach", "mask"]
    assert calls == ["-" + name for name in order] + order


# name, properties added by create beyond freezeParenthood
CREATED = [(row[0], ["pressure"] if row[0] in ("pinch", "fk", "ik") else []) for row in TABLE]


@pytest.mark.parametrize("name, extra", CREATED, ids=[row[0] for row in CREATED])
def test_create_makes_an_instrument_entity_of_its_type(name, extra):
    host = tm.host.getInterface()
    entity = tm.instrument.find(name).create("made")
    try:
        assert tm.registry.isA(entity, tm.kInstrument)
        assert entity["typeName"] == name
        assert host.getType(entity, "freezeParenthood") == tm.kBoolean
        assert entity["freezeParenthood"] is False
        assert ("pressure" in entity) == bool(extra)
        if extra:
            assert host.getType(entity, "pressure") == tm.kScalar and entity["pressure"] == 1.0
    finally:
        scene.destroy(entity)


@pytest.mark.parametrize("name", ["pinch", "fk", "ik", "restore", "tense", "attach"])
def test_a_note_never_set_up_fails(name):
    """Without a set-up (its events sent straight to the instrument), a note has no joints."""
    found = tm.instrument.find(name)
    event = probe.instrumentEvent(name)
    for operation in ["noteOn", "noteOff", "valueChange"]:
        if operation in type(found).__dict__ or name == "ik":
            assert getattr(found, operation)(event) == tm.kFailure, operation


# the instrument, its freezeParenthood
FREEZES = [("pinch", True), ("fk", True), ("tense", True), ("pinch", False)]


@pytest.mark.parametrize("name, freezing", FREEZES)
def test_a_sounding_note_freezes_the_rest_of_its_character(stage, name, freezing):
    played = stage(name)
    played.instrument["freezeParenthood"] = freezing
    root = played.ball("root", t.Vector(0, 100, 0))
    arm = played.ball("arm", t.Vector(20, 100, 0), parent=root)
    hand = played.ball("hand", t.Vector(40, 100, 0), parent=arm)
    other = played.ball("other", t.Vector(0, 50, 0))
    played.play(1)
    played.note(hand, 2, 5, pressure=1.0, channel=t.Vector(1, 0, 0))
    played.play(3)
    frozen = [played.link(ball).isFrozen() for ball in (root, arm, hand, other)]
    assert frozen == [freezing, freezing, False, False]
    played.play(7)
    assert not any(played.link(ball).isFrozen() for ball in (root, arm, hand, other))


# --- drop ---------------------------------------------------------------------------------

# channel, includeChildren on the instrument, kicks per value change (cm/s, downward): of the
# ball the note names, and of its child
DROPS = [
    (t.Vector(0, 3, 4), None, 5.0, 0.0),
    (t.Vector(0, -3, 4), False, 5.0, 0.0),
    (t.Vector(1, 2, 2), True, 3.0, 3.0),
    (t.Vector(0, 0, 0), True, 0.0, 0.0),
]


@pytest.mark.parametrize("channel, include, parent_kick, child_kick", DROPS)
def test_drop_changes_the_downward_velocity(stage, channel, include, parent_kick, child_kick):
    drop = stage("drop")
    if include is not None:
        drop.instrument["includeChildren"] = tm.kBoolean
        drop.instrument["includeChildren"] = include
    # A free ball as the reference, and apart from it a parent with a child of equal mass
    # jointed below it, which share their kicks.
    free = drop.ball("free", t.Vector(-50, 100, 0))
    parent = drop.ball("parent", t.Vector(0, 100, 0))
    child = drop.ball("child", t.Vector(0, 80, 0), parent=parent)
    drop.play(1)
    drop.note(parent, 2, 20, channel=channel)
    heights = {ball: [] for ball in (free, parent, child)}
    for frame in range(6, 9):
        drop.play(frame)
        for ball, seen in heights.items():
            seen.append(drop.centre(ball).y)
    # The second difference of the heights over three frames is the change of velocity over a
    # frame times the frame's time; gravity's share is the free ball's. Value changes come
    # once per substep.
    dt = drop.frame_time()

    def velocity_change(seen):
        return (seen[2] - 2 * seen[1] + seen[0]) / dt

    gravity = velocity_change(heights[free])
    assert gravity == pytest.approx(-GRAVITY * dt, rel=1e-3)
    shared = -(parent_kick + child_kick) / 2 * drop.substeps()
    for ball in (parent, child):
        assert velocity_change(heights[ball]) - gravity == pytest.approx(shared, abs=1e-3)


def settle(stage, frames):
    """Plays on by `frames` frames."""
    stage.play(stage.frame + frames)


# --- pinch --------------------------------------------------------------------------------

# The drives are acceleration drives: a held ball sags by g / stiffness, whatever its mass.

# instrument pressure, note pressure, ball radius, the note's rest frame when its first frame is
# missed (else None: the pose at its first frame), the drive's stiffness (0: none, it falls)
PINCHES = [
    (1.0, 1.0, 1.0, None, 1e4),
    (2.0, 0.5, 2.0, None, 1e4),
    (4.0, 0.5, 1.0, None, 2e4),
    (1.0, 1.0, 1.0, t.Vector(30, 50, -20), 1e4),
    (1.0, 0.0, 1.0, None, 0.0),
]


@pytest.mark.parametrize("instrument_pressure, note_pressure, radius, rest, stiffness", PINCHES)
def test_pinch_holds_the_ball_where_the_note_says(stage, instrument_pressure, note_pressure,
                                                   radius, rest, stiffness):
    pinch = stage("pinch")
    pinch.instrument["pressure"] = instrument_pressure
    ball = pinch.ball("ball", t.Vector(0, 100, 0), radius)
    # Sounding first at frame 5, past its first frame, the note keeps the rest frame it has.
    pinch.play(1 if rest is None else 4)
    before = pinch.centre(ball)
    channel = t.Vector(10, 5, -3)
    note = pinch.note(ball, 2, 400, pressure=note_pressure, channel=channel)
    if rest is not None:
        note["restFrame"] = t.Matrix.fromTranslation(rest)
    settle(pinch, 150)
    held = pinch.centre(ball)
    if not stiffness:
        assert before.y - held.y > 1000.0, "falls freely"
        return
    stored = note["restFrame"].translation()
    assert near(stored, rest if rest is not None else before, 1e-9)
    expected = stored + channel - t.Vector(0, GRAVITY / stiffness, 0)
    assert near(held, expected, 1e-3), (held, expected)


# --- restore ------------------------------------------------------------------------------

# channel (its length a hundredth of the drives' stiffness)
RESTORES = [t.Vector(0, 6, 8), t.Vector(30, 0, 40), t.Vector(0, 0, 0)]


@pytest.mark.parametrize("channel", RESTORES)
def test_restore_drives_the_branch_back_to_its_animation(stage, channel):
    restore = stage("restore")
    parent = restore.ball("parent", t.Vector(0, 100, 0))
    child = restore.ball("child", t.Vector(0, 80, 0), parent=parent)
    animated = {parent: t.Vector(0, 100, 0), child: t.Vector(0, 80, 0)}
    restore.play(9)
    fallen = restore.centre(parent)
    assert 100 - fallen.y > 10.0
    restore.note(parent, 10, 160, channel=channel)
    settle(restore, 140)
    stiffness = 100 * channel.length()
    if not stiffness:
        assert fallen.y - restore.centre(parent).y > 1000.0, "falls freely"
        return
    for ball, position in animated.items():
        held = restore.centre(ball)
        assert near(held, position - t.Vector(0, GRAVITY / stiffness, 0), 1e-3), (held, position)
    # Past the note's end (frame 160), the joints let go.
    settle(restore, 20)
    assert position.y - restore.centre(child).y > 10.0


# --- fk and ik ----------------------------------------------------------------------------


def arm(stage, names, animated_root=False):
    """Balls stretched out along +X 20 cm apart, each jointed to the one before, weightless:
    the drives reach their targets."""
    stage.solver["gravity"] = t.Vector(0, 0, 0)
    balls = []
    for i, name in enumerate(names):
        parent = balls[-1] if balls else None
        balls.append(stage.ball(name, t.Vector(20 * i, 100, 0), parent=parent, damped=True,
                                animated=animated_root and not balls))
    return balls


def offsets(stage, balls):
    """Where each ball lies from the first."""
    first = stage.centre(balls[0])
    return [stage.centre(ball) - first for ball in balls[1:]]


def local_poses(stage, balls):
    """Each ball's pose in the frame of the one before."""
    return [stage.link(a).getPose().inverted() * stage.link(b).getPose()
            for a, b in zip(balls, balls[1:])]


def quaternion(matrix):
    q = matrix.rotation()
    return (*q.vector, q.scalar)


def same_pose(a, b, tolerance):
    return (near(a.translation(), b.translation(), tolerance)
            and near(quaternion(a), quaternion(b), tolerance))


# the channel the upper arm is dragged by, the frames it ramps up from zero over: across the
# arm's line a sudden drag would leave the arm spinning about the dragged ball (nothing holds its
# orientation in the world), a slow one starts and stops its turn alike
FKS = [(t.Vector(15, 0, 0), 0), (t.Vector(-10, 0, 0), 0), (t.Vector(0, 10, 0), 60),
       (t.Vector(0, -5, 8), 60)]


@pytest.mark.parametrize("channel, ramp", FKS)
def test_fk_drags_the_arm_and_keeps_its_pose(stage, channel, ramp):
    fk = stage("fk")
    balls = arm(fk, ["upper", "lower", "hand"])
    fk.play(1)
    before = fk.centre(balls[0])
    pose = local_poses(fk, balls)
    note = fk.note(balls[0], 2, 400, channel=t.Vector(0, 0, 0) if ramp else channel)
    fk.key(note, 2 + ramp, channel)
    settle(fk, 120)
    assert near(note["restFrame"].translation(), before, 1e-9)
    assert near(fk.centre(balls[0]), before + channel, 1e-3), fk.centre(balls[0])
    for kept, was in zip(local_poses(fk, balls), pose):
        assert same_pose(kept, was, 1e-3), (kept, was)


# the channel the hand is dragged by, ramped up over 60 frames; all within the arm's reach
IKS = [t.Vector(-10, 10, 0), t.Vector(-15, 0, 10), t.Vector(-5, -20, 0)]


@pytest.mark.parametrize("channel", IKS)
def test_ik_brings_the_hand_to_its_target_and_holds_the_rest(stage, channel):
    ik = stage("ik")
    root, upper, lower, hand = balls = arm(ik, ["root", "upper", "lower", "hand"])
    ik.play(1)
    start = {ball: ik.centre(ball) for ball in balls}
    turned = ik.link(hand).getPose()
    note = ik.note(hand, 2, 200, channel=t.Vector(0, 0, 0))
    ik.key(note, 62, channel)
    settle(ik, 120)
    # The hand where the note says, turned as it was, the arm's bones as long as they were; the
    # root (the parenthood of the hand's grandparent) tagged frozen, which holds it only in
    # Live Mode.
    assert near(ik.centre(hand), start[hand] + channel, 1e-3), ik.centre(hand)
    assert near(quaternion(ik.link(hand).getPose()), quaternion(turned), 1e-3)
    assert ik.link(root).isFrozen() and not ik.link(upper).isFrozen()
    for a, b in zip(balls, balls[1:]):
        assert (ik.centre(b) - ik.centre(a)).length() == pytest.approx(20.0, abs=1e-2)
    # Off, the root thaws.
    settle(ik, 80)
    assert not ik.link(root).isFrozen()


# --- tense --------------------------------------------------------------------------------

# the channel; the drives' stiffness is 100 times its length
TENSES = [t.Vector(0, 300, 400), t.Vector(600, 0, 800), t.Vector(0, 0, 0)]


@pytest.mark.parametrize("channel", TENSES)
def test_tense_straightens_a_bent_arm_to_its_animation(stage, channel):
    tense = stage("tense")
    # An arm out from a heavy shoulder, jointed to an animated root, all animated straight; the
    # joints are free, so the arm falls limp, until weightless it is tensed from the upper arm
    # down. The shoulder, which turns freely about its centre, hardly turns.
    balls = arm(tense, ["root", "shoulder", "upper", "lower", "hand"], animated_root=True)
    balls[1]["shapeRadius"] = 8.0
    # The tensed arm swings round the shoulder through where the root is, 20 cm from it.
    balls[0]["collide"] = False
    tense.solver["gravity"] = t.Vector(0, -GRAVITY, 0)
    tense.play(9)
    tense.solver["gravity"] = t.Vector(0, 0, 0)

    def bend():
        """The largest turn of an arm's ball against the one before (a quaternion's part)."""
        return max(abs(part) for local in local_poses(tense, balls[1:])
                   for part in quaternion(local)[:3])

    assert bend() > 0.2
    note = tense.note(balls[2], 10, 400, channel=channel)
    settle(tense, 150)
    # Each ball from the upper arm down to the one before it.
    assert len(tumbra.instruments.tense.g_note_to_joints[note]) == 3
    if channel.length():
        assert bend() < 5e-3
    else:
        assert bend() > 0.05, "limp"


# useRest on the instrument, the turn of the lower arm against the upper that the tense holds
REST_POSES = [(True, 0.3), (False, 0.0), (None, 0.0)]


@pytest.mark.parametrize("use_rest, turn", REST_POSES)
def test_tense_with_use_rest_returns_to_the_clips_input_pose(stage, use_rest, turn):
    tense = stage("tense")
    if use_rest is not None:
        tense.instrument["useRest"] = tm.kBoolean
        tense.instrument["useRest"] = use_rest
    balls = arm(tense, ["root", "shoulder", "upper", "lower", "hand"], animated_root=True)
    balls[1]["shapeRadius"] = 8.0
    # The clip's input pose turns the lower arm about Z at the elbow; the animation does not.
    lower = t.Matrix.fromTranslation(t.Vector(60, 100, 0))
    bent = lower * t.Matrix.fromAngleAxis(0.3, t.Vector(0, 0, 1))
    assert tense.keys.setKeyframe(balls[3], "inputMatrix", 0, bent) == tm.kSuccess
    tense.play(9)
    tense.note(balls[2], 10, 400, channel=t.Vector(0, 600, 800))
    settle(tense, 150)
    held = [quaternion(local) for local in local_poses(tense, balls[1:])]
    half = math.sin(turn / 2)
    expected = [(0, 0, 0, 1), (0, 0, half, math.cos(turn / 2)), (0, 0, -half, math.cos(turn / 2))]
    for got, want in zip(held, expected):
        assert near(got, want, 1e-3), (got, want)


def test_tense_skips_the_top_of_a_branch_without_a_parent(stage):
    tense = stage("tense")
    top = tense.ball("top", t.Vector(0, 100, 0))
    below = tense.ball("below", t.Vector(20, 100, 0), parent=top)
    tense.play(1)
    note = tense.note(top, 2, 10, channel=t.Vector(1, 0, 0))
    tense.play(3)
    joints = tumbra.instruments.tense.g_note_to_joints[note]
    assert [j.getChild().getEntity() for j in joints] == [below]


# --- attach -------------------------------------------------------------------------------

# the ball's offset from its frame, the frame its note sounds from
ATTACHES = [(t.Vector(0, 0, 0), 5), (t.Vector(5, 0, 0), 10), (t.Vector(0, 3, -4), 8)]


@pytest.mark.parametrize("offset, frame", ATTACHES)
def test_attach_holds_the_ball_where_it_was_at_the_note(stage, offset, frame):
    attach = stage("attach")
    ball = attach.ball("ball", t.Vector(0, 100, 0))
    ball["shapeOffset"] = offset
    attach.play(frame - 1)
    # Falling when caught, at its centre of mass: a drive of stiffness 1e5 at the centre holds
    # it g / 1e5 below, and gravity turns it nowhere.
    caught = attach.centre(ball)
    assert 100 - caught.y > 1.0
    note = attach.note(ball, frame, frame)  # instantaneous: sounds from its frame on
    settle(attach, 60)
    joint = tumbra.instruments.attach.g_note_to_joint[note]
    assert joint["child"] == ball and joint["frame"].translation() == offset
    assert near(attach.centre(ball), caught - t.Vector(0, GRAVITY / 1e5, 0), 1e-4)


# --- simpleTense --------------------------------------------------------------------------

# angle of a turn about Z, the shortest turn back (about -Z beyond a half turn)
ERRORS = [(0.0, 0.0), (0.5, -0.5), (3.0, -3.0), (1.5 * 3.141592653589793, 0.5 * 3.141592653589793)]


@pytest.mark.parametrize("angle, back", ERRORS)
def test_simple_tense_takes_the_shortest_turn_back(angle, back):
    turned = t.Matrix.fromAngleAxis(angle, t.Vector(0, 0, 1))
    error = tumbra.instruments.simple_tense.rotation_error(turned.inverted())
    assert near(error, t.Vector(0, 0, back), 1e-9), error


# the animation's turn about its axis, whether a note sounds
TURNS = [(0.8, t.Vector(0, 0, 1), True), (2.0, t.Vector(0.6, 0.8, 0), True),
         (0.8, t.Vector(0, 0, 1), False)]


@pytest.mark.parametrize("angle, axis, sounding", TURNS)
def test_simple_tense_turns_the_ball_to_its_animation(stage, angle, axis, sounding):
    simple = stage("simpleTense")
    simple.solver["gravity"] = t.Vector(0, 0, 0)
    ball = simple.ball("ball", t.Vector(0, 100, 0))
    simple.play(1)
    # The animation turns; the simulated ball does not follow by itself.
    turn = t.Matrix.fromAngleAxis(angle, axis)
    ball["inputMatrix"] = t.Matrix.fromTranslation(t.Vector(0, 100, 0)) * turn
    if sounding:
        simple.note(ball, 2, 200)
    settle(simple, 60)
    turned = quaternion(simple.link(ball).getPose())
    print(turned, quaternion(turn))
    if sounding:
        assert near(turned, quaternion(turn), 1e-4), turned
        assert near(simple.link(ball).getAngularVelocity(), t.Vector(0, 0, 0), 1e-3)
    else:
        assert near(turned, (0, 0, 0, 1), 1e-9), turned


# --- mask ---------------------------------------------------------------------------------

WIDTH, HEIGHT = 160, 120


@pytest.fixture
def viewport():
    """The default viewport on a headless context, looking along -Z at the origin from 20
    units, lit by Phong, without a grid."""
    assert probe.startRenderer(WIDTH, HEIGHT) == ""
    try:
        view = scene.getDefault(t.Default.kViewport1)
        view["width"], view["height"] = WIDTH, HEIGHT
        view["lightingModel"] = 0
        view["drawGrid"] = False
        # Strong light, so that the masked shade (a dark grey) stands out of the background.
        view["lightAmbientStrength"] = 6.0
        camera = view["camera"]
        camera["position"] = t.Vector(0, 0, 0)
        camera["distance"] = 20.0
        camera["pitch"], camera["yaw"] = 0.0, 0.0
        camera["easeFactor"] = 0.0
        view["startState"]
        yield view
    finally:
        probe.stopRenderer()


def picture(view):
    probe.renderBegin()
    try:
        assert render.scene(view) == tm.kSuccess
        text = render.viewportToBase64(0)
    finally:
        probe.renderEnd()
    return base64.b64decode(text, validate=True)


def colour_at(view, rows, position):
    where = render.worldToViewport(position)
    return png_image.pixel(rows, round(where.x), round(where.y))


def grey(pixel):
    """The masked shade, lit: neither the ball's colour nor the dark background's."""
    return max(pixel) - min(pixel) < 10 and min(pixel) > 80


def reddish(pixel):
    r, g, b = pixel
    return r > g + 60 and r > b + 60


# the last frame played, whether the masked ball is greyed (the note sounds from 2 through 5)
MASKS = [(1, False), (3, True), (5, True), (8, False)]


@pytest.mark.parametrize("last, masked", MASKS)
def test_mask_greys_the_masked_ball_in_the_viewport(stage, viewport, tmp_path, last, masked):
    mask = stage("mask")
    mask.solver["gravity"] = t.Vector(0, 0, 0)
    left, right = [mask.ball(name, t.Vector(x, 0, 0), radius=2.0) for name, x in
                   [("left", -4.0), ("right", 4.0)]]
    for ball in (left, right):
        ball["color"] = t.Color(0.9, 0.1, 0.1)
    mask.play(0)
    note = mask.note(left, 2, 5)
    with contextlib.redirect_stdout(io.StringIO()) as out:
        mask.play(last)
    printed = out.getvalue()
    assert mask.link(left).isMasked() == masked and not mask.link(right).isMasked()
    assert ("%s is on!" % note in printed) == (last >= 2)
    assert ("%s is off!" % note in printed) == (last > 5)
    shot = picture(viewport)
    (tmp_path / "mask.png").write_bytes(shot)  # to be looked at
    _, _, rows = png_image.decode(shot)
    left_colour, right_colour = [colour_at(viewport, rows, mask.centre(ball))
                                 for ball in (left, right)]
    assert reddish(right_colour), right_colour
    assert grey(left_colour) if masked else reddish(left_colour), left_colour


def test_mask_ignores_a_note_without_a_child(stage):
    mask = stage("mask")
    note = mask.note(tm.registry.null, 2, 2)
    event = types.SimpleNamespace(note=note, scene=mask.solver)
    found = tm.instrument.find("mask")
    assert found.noteOn(event) == tm.kIgnored and found.noteOff(event) == tm.kIgnored
