"""The joint-limit frames of a marker for the angular limit gizmo: per axis the frame in which X is
the limit axis and Y is swept, the edges of the allowed range in 3D and on the viewport, and the
math of a handle drag."""

import dataclasses
import math

import tumbrac as tm

Vector = tm.types.Vector
Matrix = tm.types.Matrix
Quaternion = tm.types.Quaternion

AXIS_NAMES = ("x", "y", "z")
# Turn the joint frame so that X points along the limit axis and Y is swept.
AXIS_ROTATIONS = (
    Quaternion(Vector(0, 0, 0), 1.0),
    Quaternion(Vector(0, 0, -0.707), 0.707),
    Quaternion(Vector(0.5, 0.5, -0.5), 0.5),
)
SMALLEST_RANGE = math.radians(5)
LARGEST_RANGE = math.radians(179)


class Triple:
    """Three per-axis values reached as x, y, z or by index 0 to 2."""

    def __getitem__(self, index):
        if not 0 <= index < 3:
            raise IndexError(index)
        return getattr(self, AXIS_NAMES[index])


@dataclasses.dataclass
class LimitAxis3D:
    matrix: Matrix
    minimum: Vector
    maximum: Vector
    angle: float


@dataclasses.dataclass
class LimitFrame3D(Triple):
    x: LimitAxis3D
    y: LimitAxis3D
    z: LimitAxis3D


@dataclasses.dataclass
class LimitAxis2D:
    position: object
    minimum: object
    maximum: object
    angle: float
    viewing_angle: Vector


@dataclasses.dataclass
class LimitFrame2D(Triple):
    x: LimitAxis2D
    y: LimitAxis2D
    z: LimitAxis2D


def components(vector):
    return [vector.x, vector.y, vector.z]


def parent_matrix(parent, scene):
    """Where the joint's parent frame is given: identity without a parent."""
    if not parent:
        return Matrix()
    return scene["inputMatrix"] * tm.scene.getRestMatrix(parent, scene)


def swept(matrix, turn, reach):
    """The point of the frame's Y axis turned about its X axis, at `reach` from its origin."""
    return matrix * Vector(0, math.cos(turn) * reach, math.sin(turn) * reach)


def axis_frame(child, parent, scene, angle, rotation, draw_scale):
    matrix = parent_matrix(parent, scene) * child["parentFrame"] * tm.math.toMatrix(rotation)
    return LimitAxis3D(matrix, swept(matrix, -angle, draw_scale), swept(matrix, angle, draw_scale), angle)


def frame_3d(child, parent, scene, draw_scale):
    limits = components(child["limitRange"])
    return LimitFrame3D(*(axis_frame(child, parent, scene, limits[i], AXIS_ROTATIONS[i], draw_scale)
                          for i in range(3)))


def frame_2d(frame, project):
    """The frame on the viewport; `project` takes a world point to the gizmo's coordinates."""
    return LimitFrame2D(*(LimitAxis2D(project(axis.matrix.translation()), project(axis.minimum),
                                      project(axis.maximum), axis.angle, tm.render.getViewAxis(axis.matrix))
                          for axis in (frame.x, frame.y, frame.z)))


def drag_angle(frame, press, current, previous):
    """The signed turn about the frame's X axis from the press point to the current point,
    kept within pi of the previous one so that a drag across the far side goes on smoothly."""
    origin = frame.translation()
    axis = tm.math.normalise(tm.math.xAxis(frame))
    at_press = tm.math.normalise(origin - press)
    now = tm.math.normalise(origin - current)
    drag = math.atan2(tm.math.dot(axis, at_press.cross(now)), tm.math.dot(at_press, now))
    if drag - previous > math.pi:
        drag -= 2 * math.pi
    elif drag - previous < -math.pi:
        drag += 2 * math.pi
    return drag


def clamp_range(value):
    return min(max(value, SMALLEST_RANGE), LARGEST_RANGE)


def symmetric_range(limit, drag, edge):
    """The new limit of a drag of one edge that opens or closes both sides."""
    return clamp_range(limit - drag if edge == 0 else limit + drag)


def asymmetric_range(limit, drag, edge):
    """(new limit, turn of the frame about X) of a drag of one edge only: half the drag turns
    the frame, the other half the limit; what the bounds hold back of the limit turns the frame."""
    half = drag / 2
    if edge == 0:
        value = limit - half
        if value < SMALLEST_RANGE:
            half -= SMALLEST_RANGE - value
        elif value > LARGEST_RANGE:
            half += value - LARGEST_RANGE
    else:
        value = limit + half
        if value < SMALLEST_RANGE:
            half += SMALLEST_RANGE - value
        elif value > LARGEST_RANGE:
            half -= value - LARGEST_RANGE
    return clamp_range(value), half
