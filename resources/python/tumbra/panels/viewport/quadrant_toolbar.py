"""The display toggles along the top of a quadrant, and its popup of viewport
options."""

import colorsys
import dataclasses

import imgui
import tumbrac as tm
from imgui import ImVec2
from tumbrac import widgets

from shared import px
from tumbra import icons, layout, util
from tumbra.types import EnumItem
from tumbra.widgets import enum_widget, window

BUTTON_SIZE = 13
PADDING = 5
DIVIDER_COLOR = 0x33FFFFFF
POPUP_OFFSET = 25
PICKER_HEIGHT = 168
BACKGROUNDS = ("backgroundSky", "backgroundHorizon", "backgroundGround")

# The lighting models in the order shown, with the model value of each.
LIGHTING_MODELS = (
    EnumItem("phong", 0, icons.FilledCircle, "phong", "Phong Shading"),
    EnumItem("matcap", 2, icons.PatternedCircle, "matcap", "MatCap"),
    EnumItem("pbr", 1, icons.ShadedCircle, "pbr", "Physically Based Rendering"),
)
PBR = 1


@dataclasses.dataclass(frozen=True)
class Toggle:
    owner: str  # "viewport" or "camera"
    prop: str
    icon: int
    inverted: bool = False


DIVIDER = None
ITEMS = (
    Toggle("camera", "drawGateMask", icons.HalfBox),
    DIVIDER,
    Toggle("viewport", "lightFollowsCamera", icons.Magnet),
    Toggle("viewport", "drawShadows", icons.People),
    Toggle("viewport", "drawSSAO", icons.PaintBrush),
    Toggle("camera", "orthographic", icons.PaintBrush),
    DIVIDER,
    Toggle("viewport", "drawShaded", icons.Wireframe, inverted=True),
)


class Divider(widgets.Widget):
    """A thin vertical line between groups of buttons."""

    def __init__(self, parent):
        super().__init__(parent)
        self.setWidth(px(1) + 2 * px(PADDING))
        self.setAlignSelf(tm.layout.Align.Stretch)

    def draw(self):
        left, right = self.getTopLeft(), self.getBottomRight()
        x = (left.x + right.x) / 2
        self.getDrawList().AddLine(ImVec2(x, left.y), ImVec2(x, right.y), DIVIDER_COLOR, px(1))


def lighting_position(model):
    """The position of a model value in the shown order (phong when unknown)."""
    return next((i for i, item in enumerate(LIGHTING_MODELS) if item.index == int(model)), 0)


class QuadrantToolbar(widgets.Widget):
    """Each toggle shows its property and a click negates it through the
    quadrant's caches."""

    def __init__(self, parent, caches):
        super().__init__(parent)
        self.caches = caches  # "viewport" and "camera" to their CachedEntity
        self.setPositionType(tm.layout.Position.Absolute)
        for edge in (tm.layout.Edge.Top, tm.layout.Edge.Left, tm.layout.Edge.Right):
            self.setPosition(0, edge=edge)
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.setJustifyContent(tm.layout.Justify.Center)
        self.setAlignItems(tm.layout.Align.Center)
        self.setPadding(px(PADDING))
        self.items = [(item, Divider(self) if item is DIVIDER else widgets.CheckButton(self, item.icon, BUTTON_SIZE))
                      for item in ITEMS]
        self.lighting = enum_widget.EnumWidget(self, LIGHTING_MODELS)
        self.options_toggle = widgets.CheckButton(self, icons.ArrowDown, BUTTON_SIZE)
        self.options = None

    def update(self):
        for cache in self.caches.values():
            cache.commit()

    def draw(self):
        for item, widget in self.items:
            if item is DIVIDER:
                widget.draw()
            else:
                self.draw_toggle(item, widget)
        viewport = self.caches["viewport"]
        changed, position = self.lighting.draw(lighting_position(viewport["lightingModel"]))
        if changed:
            viewport["lightingModel"] = LIGHTING_MODELS[position].index
            layout.request_update(self)
        self.draw_options()

    def draw_toggle(self, item, button):
        cache = self.caches[item.owner]
        value = bool(cache[item.prop])
        if button.draw(not value if item.inverted else value):
            cache[item.prop] = not value
            layout.request_update(self)
        if button.isHovered():
            imgui.SetTooltip(cache.tooltip(item.prop) or item.prop)

    def draw_options(self):
        showing = self.options is not None and self.options.isVisible()
        if self.options_toggle.draw(showing):
            if showing:
                self.options.request_hide()
            else:
                self.open_options()
        if self.options_toggle.isHovered():
            imgui.SetTooltip("Toggle Viewport Options")
        if self.options is not None:
            self.options.draw()

    def open_options(self):
        """A popup for the current lighting model, under the toggle."""
        viewport = self.caches["viewport"].entity
        pbr = int(self.caches["viewport"]["lightingModel"]) == PBR
        if self.options is not None:
            self.removeChild(self.options)
        self.options = ViewportOptions(self, viewport, pbr)
        below = self.options_toggle.getBottomRight().y - self.getTopLeft().y + px(POPUP_OFFSET)
        self.options.setPosition(below, edge=tm.layout.Edge.Top)
        self.options.request_show()


@dataclasses.dataclass(frozen=True)
class Slider:
    owner: str
    prop: str
    label: str
    kind: type
    low: float
    high: float


SLIDERS = (
    Slider("viewport", "lightSize", "Light Size", widgets.SliderInteger, 1, 10),
    Slider("viewport", "maxRayCountMillions", "Light Quality", widgets.SliderScalar, 0.0, 10.0),
    Slider("camera", "drawGateMaskOpacity", "Gate Mask Opacity", widgets.SliderScalar, 0.0, 1.0),
)
PBR_SLIDERS = (
    Slider("viewport", "pbrRoughness", "Roughness", widgets.SliderScalar, 0.0, 1.0),
    Slider("viewport", "pbrMetallic", "Metallic", widgets.SliderScalar, 0.0, 1.0),
)
PICKER_FLAGS = (imgui.ImGuiColorEditFlags_NoAlpha | imgui.ImGuiColorEditFlags_PickerHueBar
                | imgui.ImGuiColorEditFlags_NoSidePreview | imgui.ImGuiColorEditFlags_NoInputs)


def tinted(color, hue, saturation):
    """The colour with the given hue and saturation, keeping its brightness."""
    _h, _s, value = colorsys.rgb_to_hsv(color.r, color.g, color.b)
    r, g, b = colorsys.hsv_to_rgb(hue, saturation, value)
    return tm.types.Color(r, g, b, color.a)


class ViewportOptions(window.Popup):
    """Light, background and gate-mask settings of one viewport."""

    def __init__(self, parent, viewport, pbr):
        super().__init__(parent)
        self.viewport = viewport
        self.caches = {}
        self.take_caches()
        body = self.get_body()
        self.title = widgets.Text(body, "Viewport Options", 0xFFFFFFFF)
        self.sliders = [(slider, slider.kind(body, slider.label, slider.low, slider.high))
                        for slider in SLIDERS[:2]]
        self.picker = widgets.Widget(body)
        self.picker.setHeight(px(PICKER_HEIGHT))
        self.sliders += [(slider, slider.kind(body, slider.label, slider.low, slider.high))
                         for slider in SLIDERS[2:] + (PBR_SLIDERS if pbr else ())]
        self.background = tm.types.Color(0.35, 0.31, 0.3, 1.0)

    def take_caches(self):
        self.caches = {"viewport": util.CachedEntity(self.viewport),
                       "camera": util.CachedEntity(self.viewport["camera"])}

    def update(self):
        super().update()
        for cache in self.caches.values():
            cache.commit()
        self.take_caches()

    def draw_body(self):
        self.title.draw()
        for slider, widget in self.sliders:
            if slider.prop == "drawGateMaskOpacity":
                self.draw_picker()
            cache = self.caches[slider.owner]
            number = int if slider.kind is widgets.SliderInteger else float
            result = widget.draw(number(cache[slider.prop]))
            if result.editing or result.edited:
                cache[slider.prop] = result.value
                layout.request_update(self)

    def draw_picker(self):
        imgui.SetCursorScreenPos(self.picker.getTopLeft())
        imgui.PushItemWidth(self.picker.getSize().x)
        changed, picked = tm.imgui_ext.ColorPicker3(self.getDrawList(), "##background", self.background,
                                                    PICKER_FLAGS)
        imgui.PopItemWidth()
        if not changed:
            return
        self.background = picked
        hue, saturation, _value = colorsys.rgb_to_hsv(picked.r, picked.g, picked.b)
        cache = self.caches["viewport"]
        for prop in BACKGROUNDS:
            cache[prop] = tinted(cache[prop], hue, saturation)
        layout.request_update(self)
