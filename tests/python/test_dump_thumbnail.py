"""A scene saved while the interface draws holds a thumbnail: the viewport as a PNG 256
pixels wide, which shows the scene's markers."""

import base64

import default_view
import png_image
import pytest
import scene_file_shot as shot
import tumbra_testing as probe
import tumbrac
from tumbra import dump, util
from tumbrac import scene
from tumbrac import types as t

WIDTH, HEIGHT = 160, 120
BACKGROUND_TOLERANCE = 12


@pytest.fixture(autouse=True)
def cleared():
    """Each test on a scene model of its own making."""
    tumbrac.host.getInterface().clear()


@pytest.fixture
def drawn(tmp_path):
    """The shot in the default viewport, drawn once on a headless context, the interface
    marked as drawn."""
    error = probe.startRenderer(WIDTH, HEIGHT)
    if error == "no device":
        pytest.skip("No EGL device")
    assert error == ""
    try:
        solver = shot.build()
        solver["startState"]
        view = scene.getDefault(t.Default.kViewport1)
        view["width"], view["height"] = WIDTH, HEIGHT
        view["drawGrid"] = False
        camera = view["camera"]
        camera["position"] = t.Vector(10, 50, 0)
        camera["distance"] = 60.0
        camera["pitch"], camera["yaw"] = 0.0, 0.0
        camera["easeFactor"] = 0.0
        view["startState"]
        default_view.draw(view)
        util.set_has_gui(True)
        yield view
    finally:
        util.set_has_gui(False)
        probe.stopRenderer()


def test_the_thumbnail_is_a_picture_of_the_scene(drawn, tmp_path):
    document = dump.save(str(tmp_path / "pictured"), dump.FileType.kTmbZ)
    text = document["metadata"]["thumbnail"]
    picture = base64.b64decode(text, validate=True)
    (tmp_path / "thumbnail.png").write_bytes(picture)  # to be looked at
    width, height, rows = png_image.decode(picture)
    assert (width, height) == (256, 192)
    corner = png_image.pixel(rows, 2, 2)
    differs = [(x, y) for y in range(height) for x in range(width)
               if max(abs(a - b) for a, b in zip(png_image.pixel(rows, x, y), corner)) > BACKGROUND_TOLERANCE]
    assert len(differs) > 200, "the markers are missing from the picture"
    xs = [x for x, _ in differs]
    assert min(xs) > 10 and max(xs) < width - 10, "the markers lie inside the picture"
    reopened = dump.read_document(str(tmp_path / "pictured.tmbz"))
    assert reopened["metadata"]["thumbnail"] == text


def test_without_a_drawn_interface_there_is_no_thumbnail(tmp_path):
    shot.build()
    assert dump.save(str(tmp_path / "plain"), dump.FileType.kNone)["metadata"]["thumbnail"] is None
