"""The default viewport as the picture tests aim and draw it."""

import tumbra_testing as probe
import tumbrac
from tumbrac import render, scene
from tumbrac import types as t


def aimed(width, height):
    """The default viewport at width x height pixels, its camera 20 units along +Z looking at
    the origin, without easing."""
    view = scene.getDefault(t.Default.kViewport1)
    view["width"], view["height"] = width, height
    camera = view["camera"]
    camera["position"] = t.Vector(0, 0, 0)
    camera["distance"] = 20.0
    camera["pitch"], camera["yaw"] = 0.0, 0.0
    camera["easeFactor"] = 0.0
    return view


def draw(view):
    """One render frame of the viewport's scenes on the started renderer."""
    probe.renderBegin()
    try:
        assert render.scene(view) == tumbrac.kSuccess
    finally:
        probe.renderEnd()
