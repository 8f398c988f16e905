"""What the angular limit gizmo draws: the fan of an allowed range and the debug grid."""

import math

import tumbrac as tm

from shared import px

Vector = tm.types.Vector
Color = tm.types.Color

GRID_HALF = 5
GRID_LINES = 9


def fan(drawlist, project, position, start, end, transform, fill, stroke, draw_scale):
    """The arc from `start` to `end` (radians) about X of `transform`, as a filled, outlined fan."""
    angle = end - start
    segments = max(4, int(abs(math.degrees(angle))))
    arc = tm.geometry.arc(angle, segments)
    points = [position] + [project(transform * (vertex * draw_scale)) for vertex in arc.vertices] + [position]
    drawlist.AddConvexPolyFilled(points, fill)
    drawlist.AddPolyline(points, stroke, 0, px(2))


def halved_value(color):
    """The colour with its HSV value halved."""
    rgba = Color.fromHex(color)
    hsv = rgba.toHsv()
    dimmed = Color.fromHsv(hsv.hue, hsv.saturation, hsv.value / 2)
    dimmed.a = rgba.a
    return dimmed.toHex()


def grid(matrix, color):
    """A 10 x 10 square in the plane x = 0 of the matrix with nine lines each way, queued as
    immediate-mode lines."""
    h = GRID_HALF
    corners = [(-h, -h), (h, -h), (h, h), (-h, h)]
    outline = []
    for (y0, z0), (y1, z1) in zip(corners, corners[1:] + corners[:1]):
        outline += [matrix * Vector(0, y0, z0), matrix * Vector(0, y1, z1)]
    inner = []
    for k in range(1, GRID_LINES + 1):
        at = -h + 2 * h * k / (GRID_LINES + 1)
        inner += [matrix * Vector(0, at, -h), matrix * Vector(0, at, h),
                  matrix * Vector(0, -h, at), matrix * Vector(0, h, at)]
    immediate = tm.render.immediate
    immediate.setLineThickness(1)
    immediate.setColor(color)
    immediate.Lines(outline)
    immediate.setColor(halved_value(color))
    immediate.Lines(inner)
