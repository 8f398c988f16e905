"""tumbrac.render on the headless OpenGL context: a script draws an immediate box and exports
the viewport, and the picture holds the box where worldToViewport says."""

import base64

import default_view
import png_image
import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import render, scene
from tumbrac import types as t
from tumbrac.render import immediate

WIDTH, HEIGHT = 160, 120
RED = 0xFF0000FF  # packed: red in the lowest byte, alpha in the highest


@pytest.fixture(scope="module")
def viewport():
    """The default viewport filling the window, its camera 20 units along +Z looking at the
    origin, the renderer started on a headless context; the current scene is the default one."""
    error = probe.startRenderer(WIDTH, HEIGHT)
    if error == "no device":
        pytest.skip("No EGL device")
    assert error == ""
    try:
        solver = scene.getDefault(t.Default.kScene)
        assert scene.setCurrent(solver) == tumbrac.kSuccess
        solver["startState"]  # its buffers filled: a solver without frames draws nothing
        view = default_view.aimed(WIDTH, HEIGHT)
        view["lightingModel"] = 0  # Phong
        view["drawGrid"] = False
        view["startState"]
        yield view
    finally:
        probe.stopRenderer()


def red(pixel):
    r, g, b = pixel
    return r > 180 and g < 80 and b < 80


def red_region(rows, width, height):
    """(left, top, right, bottom) of the red pixels, inclusive."""
    xs, ys = [], []
    for y in range(height):
        for x in range(width):
            if red(png_image.pixel(rows, x, y)):
                xs.append(x)
                ys.append(y)
    assert xs, "no red pixel"
    return min(xs), min(ys), max(xs), max(ys)


def projected_region(centre, extents):
    """The viewport rectangle of the box's eight corners."""
    corners = [render.worldToViewport(t.Vector(centre.x + sx * extents.x / 2,
                                               centre.y + sy * extents.y / 2,
                                               centre.z + sz * extents.z / 2))
               for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
    return (min(c.x for c in corners), min(c.y for c in corners),
            max(c.x for c in corners), max(c.y for c in corners))


def draw_box(view, centre, extents, width=0):
    """One frame: the viewport's scenes, then a filled red box queued and the viewport exported."""
    probe.renderBegin()
    try:
        assert render.scene(view) == tumbrac.kSuccess
        immediate.setColor(RED)
        immediate.BoxFilled(t.Matrix.fromTranslation(centre), extents)
        text = render.viewportToBase64(width)
    finally:
        probe.renderEnd()
    assert text
    return base64.b64decode(text, validate=True)


def test_a_drawn_box_lies_where_world_to_viewport_says(viewport, tmp_path):
    centre, extents = t.Vector(3, 1.5, 0), t.Vector(2, 2, 2)
    picture = draw_box(viewport, centre, extents)
    (tmp_path / "immediate_box.png").write_bytes(picture)  # to be looked at
    width, height, rows = png_image.decode(picture)
    assert (width, height) == (WIDTH, HEIGHT)

    centre_pixel = render.worldToViewport(centre)
    assert WIDTH / 2 < centre_pixel.x < WIDTH and 0 < centre_pixel.y < HEIGHT / 2  # right, up
    assert red(png_image.pixel(rows, round(centre_pixel.x), round(centre_pixel.y)))
    found = red_region(rows, width, height)
    expected = projected_region(centre, extents)
    assert all(abs(a - b) <= 2 for a, b in zip(found, expected)), (found, expected)
    # Away from the box: the background.
    assert not red(png_image.pixel(rows, 5, HEIGHT - 5))


def test_the_matrices_are_those_of_the_viewport_drawn(viewport):
    draw_box(viewport, t.Vector(0, 0, 0), t.Vector(1, 1, 1))
    projection, view = render.getProjectionMatrix(), render.getViewMatrix()
    assert projection != t.Matrix() and view != t.Matrix()
    assert render.getViewProjectionMatrix() == projection * view
    assert render.getViewInverseMatrix() * view == t.Matrix()
    assert render.getViewNormal() == t.Vector(0, 0, -1)  # the camera looks down -Z
    assert render.getViewAxis(t.Matrix()) == pytest.approx(t.Vector(0, 0, -1))


def test_a_scaled_export_keeps_the_aspect(viewport):
    width, height, _ = png_image.decode(draw_box(viewport, t.Vector(0, 0, 0), t.Vector(1, 1, 1),
                                                 width=80))
    assert (width, height) == (80, 60)


def test_the_viewport_as_a_bmp_file(viewport, tmp_path):
    path = tmp_path / "viewport.bmp"
    probe.renderBegin()
    try:
        assert render.scene(viewport) == tumbrac.kSuccess
        assert render.viewportToImage(str(path)) == tumbrac.kSuccess
    finally:
        probe.renderEnd()
    data = path.read_bytes()
    # A 24-bit BMP of the viewport: the header, then rows padded to four bytes.
    assert data[:2] == b"BM" and len(data) == 54 + HEIGHT * ((WIDTH * 3 + 3) // 4 * 4)
