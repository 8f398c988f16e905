"""The symmetry settings as the shape operators use them."""

import tumbrac as tm

ORIGIN_AXES = (tm.kOriginX, tm.kOriginY, tm.kOriginZ)
# The coordinate of each axis.
AXIS_INDEX = {tm.kWorldX: 0, tm.kOriginX: 0, tm.kWorldY: 1, tm.kOriginY: 1, tm.kWorldZ: 2, tm.kOriginZ: 2}
COORDINATES = ("x", "y", "z")


def settings():
    return tm.registry.ctx("Symmetry")


def is_origin_axis(axis):
    return axis in ORIGIN_AXES


def coordinate(axis):
    """"x", "y" or "z" for an axis, or None without one."""
    index = AXIS_INDEX.get(axis)
    return None if index is None else COORDINATES[index]


def axis_frame(marker, axis, scene):
    """The frame a marker's shape moves in: rest or origin matrix, times its scale."""
    base = tm.scene.getOriginMatrix(marker) if is_origin_axis(axis) else tm.scene.getRestMatrix(marker, scene)
    return base * tm.scene.getScaleMatrix(marker)


def mirrored_partner(lead):
    """The lead's symmetrical partner when symmetry is on, else None."""
    if not settings().enabled:
        return None
    partner = tm.scene.findSymmetrical(lead)
    return partner if partner and tm.scene.valid(partner) else None
