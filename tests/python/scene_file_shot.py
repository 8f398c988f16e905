"""A shot to save and open again: an arm of three markers under a solver of its own, the
hand pinned to a target, the root keyed by an animation clip, and the output matrices it
evaluates to at some frames."""

import tumbrac as tm
from tumbra import archetypes
from tumbrac import types as t

FRAMES = (0, 10, 50)
HOST = tm.host.getInterface()


def marker(name, parent, solver, at):
    made = tm.scene.create(tm.kMarker, name)
    assert tm.scene.setParent(made, parent) == tm.kSuccess
    assert tm.scene.assign(made, solver) == tm.kSuccess
    made["inputMatrix"] = t.Matrix.fromTranslation(at)
    return made


def build():
    """The shot, made the current scene; its solver."""
    solver = tm.scene.create(tm.kSolver, "shot")
    assert tm.scene.setCurrent(solver) == tm.kSuccess
    solver["substeps"] = 6
    solver["gravity"] = t.Vector(0, -500, 0)
    root = marker("root", solver, solver, t.Vector(0, 50, 0))
    root["inputType"] = 2  # animated
    arm = marker("arm", root, solver, t.Vector(10, 50, 0))
    arm["shapeType"] = 6  # a tapered capsule, cooked into convex pieces
    arm["shapeRadius"] = 2.5
    arm["shapeLength"] = 10.0
    arm["limitRange"] = t.Euler(0.4, 0.2, 0.2)
    hand = marker("hand", arm, solver, t.Vector(20, 50, 0))
    hand["shapeType"] = int(tm.kSphere)
    hand["shapeRadius"] = 3.0
    hand["mass"] = 0.5
    pin = tm.scene.create(tm.kPinConstraint, "pin")
    assert tm.scene.connect(hand, "parentMarker", pin, "childMarker") == tm.kSuccess
    assert tm.scene.assign(pin, solver) == tm.kSuccess
    pin["targetMatrix"] = t.Matrix.fromTranslation(t.Vector(25, 40, 5))
    track = archetypes.create_animation_track("anim")
    clip = archetypes.create_animation_clip("take", track)
    keys = tm.fn.Clip(clip)
    assert keys.setKeyframe(root, "inputMatrix", 0, t.Matrix.fromTranslation(t.Vector(0, 50, 0))) == tm.kSuccess
    assert keys.setKeyframe(root, "inputMatrix", 20, t.Matrix.fromTranslation(t.Vector(-20, 60, 10)),
                            tangentOut=t.Tangent(t.TangentType.kStep)) == tm.kSuccess
    assert keys.setKeyframe(root, "inputMatrix", 40, t.Matrix.fromTranslation(t.Vector(15, 45, -5))) == tm.kSuccess
    return solver


def numbers(matrix):
    return [matrix[i][j] for i in range(4) for j in range(4)]


def evaluate(solver):
    """Plays the solver from frame 0; each marker's output matrix (16 numbers) by name, per
    frame of FRAMES."""
    markers = tm.scene.findMembers(solver, tm.kMarker)
    matrices = {}
    for frame in range(max(FRAMES) + 1):
        HOST.setAbsoluteFrame(frame)
        HOST.setTime(solver, "currentTime", (frame + 0.5) / HOST.getPlaybackRate(), False)
        solver["startState"]
        if frame in FRAMES:
            matrices[str(frame)] = {str(m): numbers(tm.scene.outputMatrix(m, solver)) for m in markers}
    return matrices
