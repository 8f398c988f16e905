"""The asset library panel on a headless 1280 x 720 context, alone under the layout's root: its
thumbnails loading a few per frame, selection shown in the metadata, zoom and opening a scene
by double click. The assets are stand-ins whose loads take a given number of steps."""

import base64
import time

import imgui
import interface_frames
import pytest
import tumbrac as tm
from catalogue_double import standing_in
from headless_2d import frame, pixels, started
from interface_frames import centre, mouse
from png_image import encode
from tumbra import assets, events, layout, operator
from tumbra.panels import asset_library

WIDTH, HEIGHT = 1280, 720
PICTURE = "data:image/png;base64," + base64.b64encode(encode(3, 2, bytes([200, 80, 40] * 6))).decode()
CREATED = 1700000000


class Asset:
    """An asset whose load takes `steps` steps, each recorded in `steps_taken`."""

    steps_taken = []

    def __init__(self, name, steps):
        self.name, self.steps = name, steps
        self.status = assets.kUnloaded
        self.thumbnail, self.path = "", "/scenes/%s.tmb" % name
        self.entitiesCount, self.size, self.timestamp = 0, "0 kb", 0

    def load(self):
        self.status = assets.kLoading
        for _step in range(self.steps):
            Asset.steps_taken.append(self.name)
            yield
        self.thumbnail, self.entitiesCount, self.size, self.timestamp = PICTURE, 7, "1.50 KB", CREATED
        self.status = assets.kLoaded


ASSETS = [Asset("first", 2)] + [Asset("asset%d" % index, 4) for index in range(1, 12)]


class Opened(operator.Operator):
    name = "openScene"
    options = [operator.StringOption("path")]
    paths = []

    def execute(self, context):
        Opened.paths.append(self.parse_options()["path"])
        return self.Finished


@pytest.fixture(scope="module")
def panel():
    with started(WIDTH, HEIGHT) as io:
        if io is None:
            pytest.skip("No EGL device")
        with pytest.MonkeyPatch.context() as patch:
            patch.setattr(assets, "g_assets_cache", ASSETS)
            root = layout.get_root()
            root.setWidth(WIDTH)
            root.setHeight(HEIGHT)
            with frame():
                made = asset_library.AssetLibrary("assetLibrary", root)
            with standing_in(Opened):
                yield made


def frames(count=1, *inputs):
    """Frames of the layout's passes; the loaders' steps taken in each."""
    steps = []
    for index in range(count):
        Asset.steps_taken = []
        interface_frames.frames(1, *(inputs if index == 0 else ()))
        steps.append(Asset.steps_taken)
    return steps


def click(node):
    frames(1, mouse("move", *centre(node)))
    frames(1, mouse("press", *centre(node)))
    frames(2, mouse("release", *centre(node)))


def test_at_most_five_loaders_advance_per_frame(panel):
    steps = frames(6)
    assert all(len(frame_steps) <= 5 for frame_steps in steps)
    assert steps[0] == ["first", "asset1", "asset2", "asset3", "asset4"]
    # "first" finishes in the third frame, and the sixth loader starts in it.
    assert steps[2] == ["asset1", "asset2", "asset3", "asset4", "asset5"]
    assert ASSETS[0].status == assets.kLoaded
    while any(thumbnail.loader for thumbnail in panel.gallery.thumbnails):
        frames()
    frames(2)
    thumbnail = panel.gallery.thumbnails[0]
    assert not thumbnail.spinner.isVisible()
    assert thumbnail.image.getSize().x == int(110 * 0.75)
    pixels("asset_library", "loaded", WIDTH, HEIGHT)


def test_a_click_selects_shows_the_metadata_and_a_second_click_deselects(panel):
    metadata = panel.metadata
    assert metadata.name == "-" and metadata.placeholder.isVisible()
    assert [field.value for field in metadata.fields.values()] == ["21", "21", "2026-02-18 15:23"]
    thumbnail = panel.gallery.thumbnails[1]
    click(thumbnail)
    assert panel.gallery.selected is thumbnail
    frames()
    shown = time.strftime("%Y-%m-%d %H:%M", time.localtime(CREATED))
    assert (metadata.name, [field.value for field in metadata.fields.values()]) == ("asset1", ["7", "1.50 KB", shown])
    assert not metadata.placeholder.isVisible()
    pixels("asset_library", "selected", WIDTH, HEIGHT)
    # Later than a double click.
    time.sleep(imgui.GetIO().MouseDoubleClickTime + 0.1)
    click(thumbnail)
    frames()
    assert panel.gallery.selected is None and metadata.placeholder.isVisible()
    assert metadata.name == "asset1" and metadata.fields["Entities"].value == "7"


def test_zoom_is_clamped_and_sizes_the_thumbnails(panel):
    events.event_bus.dispatch(asset_library.RESIZED, 3.5)
    frames(3)
    assert panel.gallery.scale == 3.0
    assert panel.gallery.thumbnails[0].image.getSize().x == pytest.approx(330)
    assert asset_library.g_state["zoom"] == 3.5
    events.event_bus.dispatch(asset_library.RESIZED, 0.75)
    frames(3)


def test_a_double_click_opens_the_scene_in_the_next_frame(panel):
    thumbnail = panel.gallery.thumbnails[2]
    frames(1, mouse("move", *centre(thumbnail)))
    for _click in range(2):
        frames(1, mouse("press", *centre(thumbnail)))
        frames(1, mouse("release", *centre(thumbnail)))
    assert Opened.paths == []
    frames(2)
    assert Opened.paths == ["/scenes/asset2.tmb"]


def test_the_header_folder_list_gallery_and_metadata_are_named_nodes(panel):
    names = ("assetHeader", "assetTree", "assetGallery", "assetMetadata")
    assert [tm.layout.find(name) for name in names] == [panel.header, panel.tree, panel.gallery, panel.metadata]
    assert panel.tree.rows[0].name == "default"
    assert panel.metadata.getSize().x == 250
