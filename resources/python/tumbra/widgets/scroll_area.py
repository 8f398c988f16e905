"""A vertically scrolling area with a proportional scrollbar that fades in
while the mouse is over it."""

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra.transition import Transition
from tumbra.widgets.color_alpha import with_alpha
from tumbra.widgets.placement import ALL_EDGES, Edge, pin, row


class ScrollBar(tm.widgets.Widget):
    """The slider of a scroll area."""

    def __init__(self, parent):
        super().__init__(parent)
        self.fill = 0xFF666666
        self.stroke = 0xFF000000
        self.opacity = 1.0

    def getFill(self):
        return with_alpha(self.fill, self.opacity)

    def getStroke(self):
        return with_alpha(self.stroke, self.opacity)

    def getShadow(self):
        return with_alpha(0xFF000000, 0.3 * self.opacity)

    def set_opacity(self, opacity):
        self.opacity = opacity

    def draw(self):
        super().draw()
        inset, rounding = px(2), px(3)
        top_left, bottom_right = self.getTopLeft(), self.getBottomRight()
        top_left = ImVec2(top_left.x + inset, top_left.y + inset)
        bottom_right = ImVec2(bottom_right.x - inset, bottom_right.y - inset)
        drawlist = self.getDrawList()
        drawlist.AddRectFilled(ImVec2(top_left.x + inset, top_left.y + inset),
                               ImVec2(bottom_right.x + inset, bottom_right.y + inset),
                               self.getShadow(), rounding)
        fill = self.getFill()
        if self.isActive():
            fill = with_alpha(0xFF888888, self.opacity)
        elif self.isHovered():
            fill = with_alpha(0xFF777777, self.opacity)
        drawlist.AddRectFilled(top_left, bottom_right, fill, rounding)
        drawlist.AddRect(top_left, bottom_right, self.getStroke(), rounding)


class ScrollArea(tm.widgets.Widget):
    """Children go under `container()`; each frame `draw_begin()`, the children, `draw_end()`."""

    def __init__(self, parent):
        super().__init__(parent)
        row(self)
        self.setFlexGrow(1)
        pin(self, *ALL_EDGES)
        self.viewport = tm.layout.Node(self)
        self.viewport.setFlexGrow(1)
        self.viewport.setFlexShrink(1)
        self.viewport.setMinHeight(0)
        self.content = tm.layout.Node(self.viewport)
        self.content.setWidthPercent(100)
        pin(self.content)
        self.track = tm.layout.Node(self)
        self.track.setWidth(px(12))
        pin(self.track, Edge.Top, Edge.Right, Edge.Bottom)
        self.slider = ScrollBar(self.track)
        pin(self.slider, Edge.Left, Edge.Right, Edge.Top)
        self.slider.setHeight(px(50))
        self._position = 0.0
        self._ratio = 1.0
        self._scrollbar_visible = True
        self._opacity = Transition(0.0, 0.15)
        self._dragging = False
        self._drawn = False

    def container(self):
        return self.content

    def set_scrollbar_visible(self, visible):
        if visible == self._scrollbar_visible:
            return
        self._scrollbar_visible = visible
        if visible:
            self.track.show()
        else:
            self.track.hide()

    def scroll_position(self):
        return self._position

    def set_scroll_position(self, position):
        visible, content = self._heights()
        self._position = 0.0 if visible >= content else max(0.0, min(position, content - visible))

    def _heights(self):
        return self.viewport.getSize().y, self.content.getSize().y

    def draw_begin(self):
        visible, content = self._heights()
        self._drawn = visible > 0
        if not self._drawn:
            return
        self._opacity.advance()
        self._ratio = min(1.0, visible / max(1.0, content))
        if self._dragging:
            self._drag()
        self._hover()
        if visible >= content:
            self._position, self._dragging = 0.0, False
        self.set_scroll_position(self._position)
        self.content.setPosition(-self._position, edge=Edge.Top)
        track_height = self.track.getSize().y
        self.slider.setHeight(max(px(20), self._ratio * track_height))
        self.slider.setPosition(self._position * self._ratio, edge=Edge.Top)
        top_left, bottom_right = self.viewport.getTopLeft(), self.viewport.getBottomRight()
        self.getDrawList().PushClipRect(top_left, bottom_right, True)
        imgui.PushClipRect(top_left, bottom_right, True)

    def _drag(self):
        io = imgui.GetIO()
        if not any(io.MouseDown[button] for button in range(3)):
            self._dragging = False
            return
        delta = imgui.GetMouseDragDelta(0).y
        if io.KeyAlt:
            delta -= imgui.GetMouseDragDelta(2).y * self._ratio
        imgui.ResetMouseDragDelta(0)
        imgui.ResetMouseDragDelta(2)
        self._position += delta / self._ratio

    def _hover(self):
        # A rectangle test, so that widgets over the area do not block it.
        if imgui.IsMouseHoveringRect(self.getTopLeft(), self.getBottomRight(), False):
            self._fade(1.0)
            io = imgui.GetIO()
            self._position -= io.MouseWheel * px(200) * io.DeltaTime
        else:
            self._fade(0.0)

    def _fade(self, target):
        if self._opacity.target != target:
            self._opacity.target = target
            self._opacity.start()

    def draw_end(self):
        if not self._drawn:
            return
        self.getDrawList().PopClipRect()
        imgui.PopClipRect()
        if self._ratio >= 1.0:
            return
        if self._opacity.active or self._opacity.timeout():
            self.slider.set_opacity(self._opacity.value)
        self.slider.draw()
        if self.slider.isActivated():
            self._dragging = True
        if self.slider.isDeactivated():
            self._dragging = False
        io = imgui.GetIO()
        over = imgui.IsMouseHoveringRect(self.getTopLeft(), self.getBottomRight(), False)
        if io.KeyAlt and over and imgui.IsMouseClicked(2):
            self._dragging = True
