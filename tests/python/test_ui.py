"""The module ui: the interface fonts pushed and popped in headless 2D frames, the console and
text-editor stand-ins, the captured interpreter output and the velocity plot."""

import headless_2d
import imgui
import pytest
import tumbra_testing as probe
import tumbrac
from headless_2d import HEIGHT, WIDTH, frame, surface, window  # noqa: F401 (surface: a fixture)
from tumbrac import layout

ui = tumbrac.ui
FONTS = ["OpenSans", "OpenSansLarge", "OpenSansBold", "OpenSansBoldLarge", "RudaBold", "KarlaRegular",
         "KarlaBold", "SourceCodePro"]


def test_the_functions_in_their_order():
    assert ui.__doc__ == "UI module"
    names = [name for name in vars(ui) if not name.startswith("__")]
    assert names == ["getFont", "pushFont", "popFont", "Console", "ConsoleClear", "TextEditor",
                     "TextEditorGetText", "DependencyGraph", "SceneGraph", "getBuffer", "clearBuffer", "Plot2D"]
    with pytest.raises(TypeError):
        ui.pushFont(name="OpenSans")


@pytest.mark.parametrize("name", FONTS)
def test_a_pushed_font_is_current_until_popped(surface, name):
    with frame(), window():
        before = ui.getFont()
        assert ui.pushFont(name) is True
        assert ui.getFont() == name
        text = imgui.CalcTextSize("Wide text")
        ui.popFont()
        assert ui.getFont() == before
    assert before == "SourceCodePro"  # the first font of the atlas
    assert text.x > 0


def test_fonts_nest_and_differ_in_size(surface):
    with frame(), window():
        sizes = {}
        for name in ("OpenSansBold", "OpenSansBoldLarge", "SourceCodePro"):
            assert ui.pushFont(name)
            sizes[name] = imgui.GetFontSize()
        assert ui.getFont() == "SourceCodePro"
        ui.popFont()
        assert ui.getFont() == "OpenSansBoldLarge"
        ui.popFont()
        ui.popFont()
    assert sizes["OpenSansBoldLarge"] > sizes["OpenSansBold"]


def test_another_name_pushes_nothing(surface):
    with frame(), window():
        for name in ("", "opensans", "Unknown", "OpenSans ", "OpenSansBold\0"):
            assert ui.pushFont(name) is False
            assert ui.getFont() == "SourceCodePro"
        with pytest.raises(RuntimeError, match="No font to pop"):
            ui.popFont()
        for wrong in (b"OpenSans", 3, None):
            with pytest.raises(TypeError):
                ui.pushFont(wrong)


def test_outside_a_frame_nothing_is_pushed_or_popped(surface):
    assert ui.pushFont("OpenSansBold") is False
    with pytest.raises(RuntimeError, match="No Dear ImGui frame is open"):
        ui.popFont()
    with pytest.raises(RuntimeError, match="No Dear ImGui frame is open"):
        ui.Plot2D()


def test_the_stand_ins_draw_nothing(surface):
    with frame(), window():
        drawn = len(imgui.GetWindowDrawList().VtxBuffer)
        assert ui.Console(0) is False and ui.Console(-7) is False
        assert ui.ConsoleClear() is None
        assert ui.TextEditor() is None
        assert ui.TextEditorGetText() == ""
        assert len(imgui.GetWindowDrawList().VtxBuffer) == drawn
    with pytest.raises(TypeError):
        ui.Console("0")


def test_the_captured_output_is_read_and_cleared():
    print("captured line")
    assert ui.getBuffer().endswith("captured line\n")
    assert ui.clearBuffer() == tumbrac.Status.kSuccess
    assert ui.getBuffer() == ""
    assert ui.clearBuffer() == tumbrac.Status.kFailure
    print("after", "clearing")
    assert ui.getBuffer() == "after clearing\n"


def test_the_plot_without_a_selected_marker_draws_nothing(surface):
    with frame(), window():
        drawn = len(imgui.GetWindowDrawList().VtxBuffer)
        assert ui.Plot2D() is None
        assert len(imgui.GetWindowDrawList().VtxBuffer) == drawn


@pytest.fixture(scope="module")
def character():
    solver, ground, markers = probe.buildCharacter()
    assert markers
    probe.flushGraphs()
    yield solver, markers
    tumbrac.scene.deselectAll()


def test_the_plot_of_a_selected_marker_draws_its_frame(surface, character):
    _, markers = character
    tumbrac.scene.select(markers[0])
    with frame(), window():
        drawn = len(imgui.GetWindowDrawList().VtxBuffer)
        ui.Plot2D()
        assert len(imgui.GetWindowDrawList().VtxBuffer) > drawn
        size = imgui.GetItemRectSize()
    assert (size.x, size.y) == (600, 150)


def view_frame(root, view, at=(WIDTH / 2, HEIGHT / 2), middle=False, alt=False):
    """One frame of `view` drawn into the laid-out root, the pointer at `at` with the middle button
    and Alt as given."""
    io = imgui.GetIO()
    io.MousePos = imgui.ImVec2(*at)
    io.MouseDown[2], io.KeyAlt = middle, alt
    try:
        with frame(), window():
            root.calculateLayout(WIDTH, HEIGHT)
            assert view(root) is None
    finally:
        io.MouseDown[2] = io.KeyAlt = False
        io.MousePos = imgui.ImVec2(-100, -100)


def saturated(picture):
    """Pixels of a colour, not of the grey background, grid and edges; every other one counted."""
    return sum(1 for y in range(0, HEIGHT, 2) for x in range(0, WIDTH, 2)
               if max(picture.at(x, y)) - min(picture.at(x, y)) > 40)


def shown(root, view, name):
    """The view drawn, panned down by Alt and middle drags as a user looks for the graph (its
    framing may leave it above the node), until its nodes show; the picture."""
    for _ in range(12):
        view_frame(root, view)
        picture = headless_2d.pixels("ui", name)
        if saturated(picture) > 50:
            return picture
        x, y = WIDTH / 2, HEIGHT / 2
        view_frame(root, view, (x, y - 40), middle=True, alt=True)
        view_frame(root, view, (x, y + 40), middle=True, alt=True)
        view_frame(root, view, (x, y + 40), alt=True)
    return picture


@pytest.mark.parametrize("view", [ui.DependencyGraph, ui.SceneGraph], ids=["dependency", "scene"])
def test_a_graph_view_of_the_character_draws_into_a_node(surface, character, view):
    root = layout.Node()
    root.setWidth(WIDTH)
    root.setHeight(HEIGHT)
    picture = shown(root, view, view.__name__)
    assert saturated(picture) > 50
    assert picture.at(WIDTH // 2, 1) != (0, 0, 0), "the view's background fills the node"


def test_the_graph_views_take_only_a_node(surface):
    with frame(), window():
        for view in (ui.DependencyGraph, ui.SceneGraph):
            for wrong in (None, 3, "node", imgui.ImVec2()):
                with pytest.raises(TypeError):
                    view(wrong)
            with pytest.raises(TypeError):
                view(node=layout.Node())
    with pytest.raises(RuntimeError, match="No Dear ImGui frame is open"):
        ui.DependencyGraph(layout.Node())
