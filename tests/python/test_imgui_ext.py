"""The module imgui_ext: effect parameter classes, off-screen draw lists submitted with their
effects and composited at the end of headless 2D frames (checked by the queue and by pixels), the
vertex transforms of a draw list, and the widgets drawing into a given list."""

import gc
import math
import weakref

import headless_2d
import imgui
import pytest
import tumbra_testing as probe
import tumbrac
from headless_2d import frame, near, surface, window  # noqa: F401 (surface: a fixture)

ext = tumbrac.imgui_ext
WHITE, RED = 0xFFFFFFFF, 0xFF0000FF  # packed 0xAABBGGRR

DEFAULTS = [
    (ext.GlowParams, [("radius", 10.0), ("intensity", 1.0), ("spread", 0.0), ("samples", 9)]),
    (ext.GaussianBlurParams, [("radius", 10.0), ("samples", 10)]),
    (ext.ColoriseParams, [("hue", 0.0), ("lightness", 1.0), ("saturation", 1.0)]),
    (ext.DropShadowParams, [("color", 0x33222222), ("offset", imgui.ImVec2(0, 0)), ("radius", 3.0),
                            ("samples", 16), ("spread", 0.0)]),
    (ext.OpacityParams, [("opacity", 1.0)]),
]


def pixels(name):
    return headless_2d.pixels("imgui_ext", name)


def square(colour=WHITE, low=(100, 80), high=(160, 140)):
    """A new off-screen list holding a filled square."""
    draw = ext.CreateDrawList()
    draw.AddRectFilled(imgui.ImVec2(*low), imgui.ImVec2(*high), colour)
    return draw


def positions(draw):
    return [(v.pos.x, v.pos.y) for v in draw.VtxBuffer]


def kinds(queued):
    return [[type(effect).__name__ for effect in effects] for effects in queued]


def test_the_classes_and_functions_in_their_order():
    assert ext.__doc__ == "ImGui extension module"
    names = [name for name in vars(ext) if not name.startswith("__")]
    assert names == ["GlowParams", "GaussianBlurParams", "ColoriseParams", "DropShadowParams",
                     "OpacityParams", "CreateDrawList", "SubmitDrawList", "Translate", "Rotate",
                     "Scale", "PerspectiveYRotation", "PerspectiveXRotation", "InputTextWithHint",
                     "ColorPicker3"]
    assert ext.ColorPicker3.__doc__ == "Wrapper around native color picker"


@pytest.mark.parametrize("cls,fields", DEFAULTS, ids=[cls.__name__ for cls, _ in DEFAULTS])
def test_parameter_defaults_fields_and_writes(cls, fields):
    params = cls()
    properties = [name for name in vars(cls) if isinstance(vars(cls)[name], property)]
    assert properties == [name for name, _ in fields]
    assert [(name, getattr(params, name)) for name, _ in fields] == fields
    for name, default in fields:
        changed = imgui.ImVec2(4, -2) if isinstance(default, imgui.ImVec2) else default + 3
        setattr(params, name, changed)
        assert getattr(params, name) == changed
        with pytest.raises(TypeError):
            setattr(params, name, "text")


def test_ints_refuse_floats_and_the_colour_is_unsigned_32_bit():
    shadow = ext.DropShadowParams()
    with pytest.raises(TypeError):
        shadow.samples = 1.5
    shadow.color = 0xFFFFFFFF
    for outside in (-1, 1 << 32):
        with pytest.raises(TypeError):
            shadow.color = outside
    assert shadow.color == 0xFFFFFFFF


def test_an_effect_list_is_queued_as_copies_in_its_order(surface):
    with frame():
        shadow, blur = ext.DropShadowParams(), ext.GaussianBlurParams()
        shadow.radius = 7.0
        ext.SubmitDrawList(square(), [shadow, blur])
        shadow.radius = 1.0
        ext.SubmitDrawList(square(), (effect for effect in (blur, ext.OpacityParams(), ext.GlowParams(),
                                                             ext.ColoriseParams())))
        ext.SubmitDrawList(square())
        ext.SubmitDrawList(square(), None)
        ext.SubmitDrawList(drawList=square(), effects=[])
        queued = probe.queuedEffects()
    assert kinds(queued) == [["DropShadowParams", "GaussianBlurParams"],
                             ["GaussianBlurParams", "OpacityParams", "GlowParams", "ColoriseParams"],
                             [], [], []]
    assert queued[0][0].radius == 7.0
    assert probe.queuedEffects() == []


class Glowing(ext.GlowParams):
    pass


def test_a_subclass_counts_as_its_class_and_anything_else_submits_nothing(surface):
    with frame():
        ext.SubmitDrawList(square(), [Glowing()])
        assert kinds(probe.queuedEffects()) == [["GlowParams"]]
        draw = square()
        for effects in ([ext.GlowParams(), 3], [None], [ext.GlowParams], ["OpacityParams"]):
            with pytest.raises(TypeError, match="^Unsupported draw list effect type$"):
                ext.SubmitDrawList(draw, effects)
        for effects in (5, ext.OpacityParams()):
            with pytest.raises(TypeError):
                ext.SubmitDrawList(draw, effects)
        with pytest.raises(TypeError):
            ext.SubmitDrawList(None)
        assert len(probe.queuedEffects()) == 1
        assert len(positions(draw)) == 4, "still the script's"


# A white square with an opaque red shadow 40 pixels to its right, and a colorise turning hue by
# 120 degrees (red to green, white unchanged): applied after the shadow it turns the shadow green,
# before it leaves the shadow red.
def shadow_and_colorise(order):
    shadow = ext.DropShadowParams()
    shadow.color, shadow.offset, shadow.radius = RED, imgui.ImVec2(40, 0), 1.0
    colorise = ext.ColoriseParams()
    colorise.hue = 120.0
    effects = {"shadow": shadow, "colorise": colorise}
    with frame():
        ext.SubmitDrawList(square(), [effects[name] for name in order])
    return pixels("_then_".join(order))


def test_the_effects_are_drawn_in_list_order(surface):
    with frame():
        ext.SubmitDrawList(square())
    plain = pixels("plain")
    assert plain.at(130, 110) == (255, 255, 255)
    assert plain.at(190, 110) == (0, 0, 0)
    shadow_first = shadow_and_colorise(["shadow", "colorise"])
    colorise_first = shadow_and_colorise(["colorise", "shadow"])
    for picture in (shadow_first, colorise_first):
        assert near(picture.at(130, 110), (255, 255, 255))
        assert picture.at(230, 110) == (0, 0, 0), "beyond the shadow"
    assert near(shadow_first.at(190, 110), (0, 255, 0), 8)
    assert near(colorise_first.at(190, 110), (255, 0, 0), 8)


def test_a_submitted_list_is_the_renderers_and_any_later_use_raises(surface):
    with frame():
        pass
    before = probe.activeAllocations()
    with frame():
        draw = square()
        ext.SubmitDrawList(draw, [ext.OpacityParams()])
        with pytest.raises(RuntimeError, match="destroyed by its owner"):
            draw.AddRectFilled(imgui.ImVec2(0, 0), imgui.ImVec2(20, 20), RED)
        for call in (lambda: ext.SubmitDrawList(draw), lambda: ext.Translate(draw, imgui.ImVec2(1, 1)),
                     lambda: ext.InputTextWithHint(draw, "##field", "", "")):
            with pytest.raises(TypeError):
                call()
        assert len(probe.queuedEffects()) == 1
    with pytest.raises(RuntimeError):
        draw.VtxBuffer
    gone = weakref.ref(draw)
    del draw
    gc.collect()
    assert gone() is None
    assert probe.activeAllocations() == before, "the queue's copy and the list are destroyed"


def test_a_window_list_submitted_is_drawn_and_dear_imgui_keeps_its_own(surface):
    with frame(), window():
        own = imgui.GetWindowDrawList()
        own.AddRectFilled(imgui.ImVec2(0, 0), imgui.ImVec2(20, 20), RED)
        ext.SubmitDrawList(own)
        with pytest.raises(RuntimeError):
            own.AddRectFilled(imgui.ImVec2(0, 0), imgui.ImVec2(20, 20), RED)
        again = imgui.GetWindowDrawList()
        drawn = len(again.VtxBuffer)
        again.AddRectFilled(imgui.ImVec2(40, 0), imgui.ImVec2(60, 20), WHITE)
        assert len(again.VtxBuffer) == drawn + 4
    assert pixels("window_list").at(10, 10) == (255, 0, 0)


def test_a_list_never_submitted_goes_with_its_object(surface):
    with frame():
        pass
    before = probe.activeAllocations()
    draw = square()
    assert probe.activeAllocations() > before
    del draw
    gc.collect()
    assert probe.activeAllocations() == before


def rotated(p, pivot, angle):
    dx, dy = p[0] - pivot[0], p[1] - pivot[1]
    c, s = math.cos(angle), math.sin(angle)
    return pivot[0] + dx * c - dy * s, pivot[1] + dx * s + dy * c


def perspective_y(p, pivot, angle, depth):
    dx, dy = p[0] - pivot[0], p[1] - pivot[1]
    f = depth / (depth + math.sin(angle) * dx)
    return pivot[0] + f * math.cos(angle) * dx, pivot[1] + f * dy


def perspective_x(p, pivot, angle, depth):
    q = perspective_y((p[1], p[0]), (pivot[1], pivot[0]), angle, depth)
    return q[1], q[0]


V = imgui.ImVec2
TRANSFORMS = [
    ("Translate", lambda d: ext.Translate(d, V(5, -3)), lambda p: (p[0] + 5, p[1] - 3)),
    ("Rotate", lambda d: ext.Rotate(d, V(30, 20), 0.5), lambda p: rotated(p, (30, 20), 0.5)),
    ("Scale", lambda d: ext.Scale(d, V(30, 20), V(2, 0.5)),
     lambda p: ((p[0] - 30) * 2 + 30, (p[1] - 20) * 0.5 + 20)),
    ("PerspectiveY default depth", lambda d: ext.PerspectiveYRotation(d, V(30, 20), 0.7),
     lambda p: perspective_y(p, (30, 20), 0.7, 800.0)),
    ("PerspectiveX", lambda d: ext.PerspectiveXRotation(d, V(30, 20), -0.4, 50.0),
     lambda p: perspective_x(p, (30, 20), -0.4, 50.0)),
    ("PerspectiveY below 0.001", lambda d: ext.PerspectiveYRotation(d, V(30, 20), 0.3, 0.0),
     lambda p: perspective_y(p, (30, 20), 0.3, 0.001)),
]


@pytest.mark.parametrize("call,expected", [t[1:] for t in TRANSFORMS], ids=[t[0] for t in TRANSFORMS])
def test_the_transforms_move_every_vertex(call, expected):
    draw = square(low=(10, 10), high=(50, 30))
    corners = positions(draw)
    call(draw)
    assert positions(draw) == [pytest.approx(expected(p), rel=1e-5, abs=1e-3) for p in corners]


def test_transforms_refuse_no_list():
    with pytest.raises(TypeError):
        ext.Translate(None, V(1, 1))


def test_the_widgets_draw_into_the_given_list(surface):
    with frame(), window():
        own = imgui.GetWindowDrawList()
        drawn = len(own.VtxBuffer)
        field, picker = ext.CreateDrawList(), ext.CreateDrawList()
        edited = ext.InputTextWithHint(field, "##name", "a hint", "some text")
        changed = ext.ColorPicker3(picker, "##colour", tumbrac.types.Color(0.25, 0.5, 0.75, 0.4), 0)
        assert len(own.VtxBuffer) == drawn and imgui.GetWindowDrawList() is own
        assert len(field.VtxBuffer) > 0 and len(picker.VtxBuffer) > len(field.VtxBuffer)
    assert edited == (False, "some text")
    assert changed[0] is False
    colour = changed[1]
    assert (colour.r, colour.g, colour.b, colour.a) == pytest.approx((0.25, 0.5, 0.75, 0.4))


def test_the_widgets_need_a_frame():
    draw = ext.CreateDrawList()
    with pytest.raises(RuntimeError, match="No Dear ImGui frame is open"):
        ext.InputTextWithHint(draw, "##name", "hint", "")
    with pytest.raises(TypeError):
        ext.ColorPicker3(draw, "##colour", tumbrac.types.Color(1, 1, 1, 1))
