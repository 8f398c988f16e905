"""Floating windows over the interface: a modal with a dimmed background and a
title bar, and a lighter popup. Both draw into an off-screen draw list that
the 2D frame composites with a drop shadow and an opening effect."""

import imgui
import tumbrac as tm
from imgui import ImVec2
from tumbrac import imgui_ext

from shared import px
from tumbra import icons, layout
from tumbra.transition import ColorTransition, Transition, ease_out_expo
from tumbra.widgets.placement import ALL_EDGES, centre_children, pin, row

FILL = 0xFF333333
OUTLINE = 0xFF555555


def _animation(cls, origin, target, duration):
    animation = cls(origin, duration, ease_out_expo)
    animation.target = target
    return animation


class Titlebar(tm.widgets.Widget):
    """The version text and a close button."""

    def __init__(self, parent):
        super().__init__(parent)
        self.setPadding(5)
        self.setFlexGrow(1)
        row(self)
        self.setJustifyContent(tm.layout.Justify.SpaceBetween)
        self.setAlignItems(tm.layout.Align.Center)
        self._text = tm.widgets.Text(self, tm.__version__)
        self._close = tm.widgets.CheckButton(self, icons.Close)
        self._closing = False

    def draw(self):
        self.getDrawList().AddRectFilled(self.getTopLeft(), self.getBottomRight(), 0xFF222222)
        self._text.draw()
        self._close.draw()
        self._closing = self._close.isActivated()

    def is_closing(self):
        return self._closing


class _Floating(tm.widgets.Widget):
    """What the modal and the popup share: a centred container of a header and a body,
    shown and hidden through the layout's widget updates."""

    def __init__(self, parent):
        super().__init__(parent)
        centre_children(self)
        self._container = tm.layout.Node(self)
        self._header = tm.layout.Node(self._container)
        self._header.setMinWidth(px(200))
        self._body = tm.layout.Node(self._container)
        self._body.setMinHeight(px(50))
        self._visible = True

    def get_container(self):
        return self._container

    def get_body(self):
        return self._body

    def draw_body(self):
        """Drawn inside the container, over its fill; for subclasses."""

    def update(self):
        if self._visible and self.isHidden():
            self.show()
        elif not self._visible and self.isVisible():
            self.hide()

    def request_hide(self):
        self._visible = False
        layout.request_update(self)

    def _request_show(self, *animations):
        for animation in animations:
            animation.restart()
        self._visible = True
        layout.request_update(self)

    def _begin(self):
        """Opens the popup window over the widget; True when it is drawn this frame."""
        if not self._visible:
            return False
        imgui.SetNextWindowPos(self.getTopLeft())
        imgui.SetNextWindowSize(self.getSize())
        name = self.getUniqueName()
        imgui.OpenPopup(name)
        return imgui.BeginPopup(name, imgui.ImGuiWindowFlags_NoBackground)

    def _open_drawlist(self):
        drawlist = imgui_ext.CreateDrawList()
        self.setDrawList(drawlist)
        return drawlist

    def _shadow(self):
        shadow = imgui_ext.DropShadowParams()
        shadow.offset = ImVec2(px(5), -px(5))
        shadow.color = 0x33000000
        shadow.radius = px(10)
        return shadow

    def _fill_container(self, drawlist):
        drawlist.AddRectFilled(self._container.getTopLeft(), self._container.getBottomRight(), FILL,
                               px(5))

    def _outline_container(self, drawlist):
        drawlist.AddRect(self._container.getTopLeft(), self._container.getBottomRight(), OUTLINE,
                         px(5))

    def _end(self, drawlist, effects):
        imgui_ext.SubmitDrawList(drawlist, effects)
        self.setDrawList(None)
        if not self._visible:
            imgui.CloseCurrentPopup()
        imgui.EndPopup()


class WindowModal(_Floating):
    """A window that dims the display and closes on a click outside it or on its close button."""

    def __init__(self, parent):
        super().__init__(parent)
        pin(self, *ALL_EDGES)
        self._titlebar = Titlebar(self._header)
        self._background = _animation(ColorTransition, 0x00000000, 0x55000000, 0.60)
        self._scale = _animation(Transition, 0.75, 1.0, 0.30)

    def request_show(self):
        self._request_show(self._background, self._scale)

    def draw(self):
        if not self._begin():
            return
        self._background.advance()
        self._scale.advance()
        imgui.GetForegroundDrawList().AddRectFilled(ImVec2(0, 0), imgui.GetIO().DisplaySize,
                                                    self._background.value)
        drawlist = self._open_drawlist()
        effects = [self._shadow()]
        opening = self._scale.active
        if opening:
            blur = imgui_ext.GaussianBlurParams()
            blur.radius = (1.0 - self._scale.value) * 200
            effects.append(blur)
        self._fill_container(drawlist)
        self._titlebar.draw()
        self.draw_body()
        self._outline_container(drawlist)
        container = self._container
        if imgui.IsMouseClicked(0) and not imgui.IsMouseHoveringRect(
                container.getTopLeft(), container.getBottomRight(), False):
            self.request_hide()
        if self._titlebar.is_closing():
            self.request_hide()
        if opening:
            top_left, size = container.getTopLeft(), container.getSize()
            centre = ImVec2(top_left.x + size.x / 2, top_left.y + size.y / 2)
            imgui_ext.Scale(drawlist, centre, ImVec2(self._scale.value, self._scale.value))
        self._end(drawlist, effects)


class Popup(_Floating):
    """A window that slides into place and closes on a click where no item is."""

    def __init__(self, parent):
        super().__init__(parent)
        pin(self)
        self._start = -px(20)
        self._offset = _animation(Transition, self._start, 0.0, 0.30)

    def request_show(self):
        self._request_show(self._offset)

    def draw(self):
        if not self._begin():
            return
        self._offset.advance()
        drawlist = self._open_drawlist()
        effects = [self._shadow()]
        opening = self._offset.active
        if opening:
            fade = imgui_ext.OpacityParams()
            fade.opacity = 1.0 - self._offset.value / self._start if self._start else 1.0
            effects.append(fade)
        self._fill_container(drawlist)
        self.draw_body()
        self._outline_container(drawlist)
        if imgui.IsMouseClicked(0) and not imgui.IsAnyItemHovered():
            self.request_hide()
        if opening:
            imgui_ext.Translate(drawlist, ImVec2(0, self._offset.value))
        self._end(drawlist, effects)
