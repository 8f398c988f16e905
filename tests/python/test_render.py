"""tumbrac.render and render.immediate without a renderer: calling rules, state, failures."""

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import render, scene
from tumbrac import types as t
from tumbrac.render import immediate

RENDER = [
    "worldToViewport", "getViewAxis", "getProjectionMatrix", "getViewMatrix",
    "getViewInverseMatrix", "getViewProjectionMatrix", "getViewProjectionTranspose",
    "getViewNormal", "getDrawScale", "scene", "highlight", "outline", "animationTrail",
    "viewportToImage", "viewportToBase64",
]
IMMEDIATE = [
    "setMatrix", "setColor", "setLineThickness", "setLayer", "getMatrix", "getColor",
    "getLineThickness", "getLayer", "Box", "BoxFilled", "BoxOutline", "BoxShaded", "Line", "Lines",
    "Sphere", "SphereFilled", "SphereShaded", "SphereOutline", "Circle", "CircleFilled",
    "CapsuleFilled",
]


def functions(module):
    return [name for name, value in vars(module).items() if callable(value)]


def test_functions_in_registration_order_with_their_help_texts():
    assert functions(render) == RENDER and render.__doc__ == "Render module"
    assert functions(immediate) == IMMEDIATE
    assert immediate.__doc__ == "Immediate 3d rendering module"
    assert render.immediate is immediate and tumbrac.render is render
    assert render.getDrawScale.__doc__ == "Return drawable scale of `entity`"
    assert render.scene.__doc__ == "Render the scene into this viewport"
    assert render.outline.__doc__ is None
    assert [name for name in IMMEDIATE if getattr(immediate, name).__doc__] == []


def test_matrices_before_any_viewport_are_the_render_state_defaults():
    for getter in (render.getProjectionMatrix, render.getViewMatrix, render.getViewInverseMatrix,
                   render.getViewProjectionMatrix, render.getViewProjectionTranspose):
        m = getter()
        assert isinstance(m, t.Matrix) and m == t.Matrix()
        m[3] = t.Vector4(1, 2, 3, 1)  # a copy: the render state keeps its own
        assert getter() == t.Matrix()
    assert render.getViewNormal() == t.Vector(0, 0, -1)
    # Identity view-projection, a window of no size: the point projects to the corner.
    assert render.worldToViewport(t.Vector(0, 0, 0)) == t.Vector2(0, 0)
    assert render.worldToViewport(t.Vector4(0, 0, -1, 0)) == t.Vector2(-1, -1)  # behind
    # The camera looks down -Z: the identity's axes against that direction.
    assert render.getViewAxis(t.Matrix()) == t.Vector(0, 0, -1)


@pytest.fixture
def restored():
    """The immediate-mode state as it was, put back afterwards."""
    state = (immediate.getMatrix(), immediate.getColor(), immediate.getLineThickness(),
             immediate.getLayer())
    yield state
    immediate.setMatrix(state[0])
    immediate.setColor(state[1])
    immediate.setLineThickness(state[2])
    immediate.setLayer(state[3])


def test_immediate_state_round_trips(restored):
    assert restored == (t.Matrix(), 0xFFFFFFFF, 1.0, t.RenderLayer.kInside)
    for packed in (0xFF0000FF, 0x00000000, 0x80402010, 0x7F00FF00):
        immediate.setColor(packed)
        assert immediate.getColor() == packed
    m = t.Matrix.fromTranslation(t.Vector(1, 2, 3))
    immediate.setMatrix(m)
    m[3] = t.Vector4(0, 0, 0, 1)
    assert immediate.getMatrix() == t.Matrix.fromTranslation(t.Vector(1, 2, 3))
    immediate.setLineThickness(2.5)
    assert immediate.getLineThickness() == 2.5
    for layer in (t.RenderLayer.kBehind, t.RenderLayer.kFront, 1):
        immediate.setLayer(layer)
        assert immediate.getLayer() == layer and type(immediate.getLayer()) is t.RenderLayer


def test_every_primitive_takes_its_arguments(restored):
    m, v = t.Matrix(), t.Vector(1, 1, 1)
    for box in (immediate.Box, immediate.BoxFilled, immediate.BoxOutline, immediate.BoxShaded):
        assert box(m, v) is None
    immediate.Line(v, t.Vector(0, 0, 0))
    immediate.Lines([v, t.Vector(0, 0, 0), v, t.Vector(2, 0, 0)])
    immediate.Lines(tumbrac.Vectors([v, v]))
    for sphere in (immediate.Sphere, immediate.SphereFilled, immediate.SphereShaded,
                   immediate.SphereOutline, immediate.Circle):
        sphere(v, 0.5)
    immediate.CircleFilled(m, 0.5)
    immediate.CapsuleFilled(m, 0.25, 1.0)


REFUSED = [
    lambda: immediate.Box(matrix=t.Matrix(), extents=t.Vector(1, 1, 1)),
    lambda: immediate.setColor(-1),
    lambda: immediate.setColor(0x100000000),
    lambda: immediate.setColor(t.Color(1, 0, 0, 1)),
    lambda: immediate.Sphere(t.Vector(), radius=1.0),
    lambda: immediate.setLayer(7),
    lambda: render.worldToViewport(t.Vector2(1, 2)),
    lambda: render.getViewAxis(matrix=t.Matrix()),
    lambda: render.getViewMatrix(t.Matrix()),
]


@pytest.mark.parametrize("call", REFUSED)
def test_refused_calls(call):
    with pytest.raises((TypeError, ValueError)):
        call()


def test_viewport_exports_fail_without_a_renderer(tmp_path):
    probe.startCapture()
    try:
        assert render.viewportToBase64() == ""
        assert render.viewportToBase64(width=256) == ""
        assert render.viewportToImage(filename=str(tmp_path / "none.bmp")) == tumbrac.kFailure
    finally:
        log = probe.stopCapture()
    assert log.count("[Python] [warning] Failed to create base64") == 2, log
    assert not (tmp_path / "none.bmp").exists()


def test_drawing_requests_answer_with_a_status():
    lonely = scene.create(tumbrac.kMarker, "lonely")
    red = t.Color(1, 0, 0, 1)
    probe.startCapture()
    try:
        assert render.highlight(lonely, red) == tumbrac.kSuccess
        assert render.outline(lonely, red) == tumbrac.kSceneError
        assert render.outline(entity=lonely, color=red, thickness=4.5) == tumbrac.kSceneError
        clip = scene.getDefault(t.Default.kSimulationClip)
        assert render.animationTrail(clip, lonely, scene.getCurrent(), red) == tumbrac.kIgnored
        assert render.getDrawScale(entity=lonely) > 0
    finally:
        log = probe.stopCapture()
    assert "addHighlight is not yet implemented" in log, log
    # Without a live camera the viewport draws nothing.
    assert render.scene(viewportEntity=lonely) == tumbrac.kFailure
