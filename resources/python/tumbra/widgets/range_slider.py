"""The playback range slider: a body between two handles over the whole
animation range; dragging them moves or resizes the playback range."""

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra import icons, operator, widgets
from tumbra.widgets import slider_look

# The playback range is never narrower than this, in frames.
MINIMUM_FRAMES = 10
LABEL_COLOR = 0xFFBFBFBF
OUTLINE = 0xFF101010
ROUNDING = 1.0


def _fill_and_outline(widget, color):
    drawlist = widget.getDrawList()
    drawlist.AddRectFilled(widget.getTopLeft(), widget.getBottomRight(), color, ROUNDING)
    drawlist.AddRect(widget.getTopLeft(), widget.getBottomRight(), OUTLINE, ROUNDING)


class RangeSliderHandle(tm.widgets.Widget):
    def __init__(self, parent):
        super().__init__(parent)
        self.setMinWidth(px(10))
        self.setMinHeight(px(21))

    def draw(self):
        """Whether the handle is held or was let go this frame."""
        super().draw()
        _fill_and_outline(self, 0xFF404040 if self.isHovered() or self.isActive() else 0xFF333333)
        return self.isActive() or self.isDeactivated()


class RangeSliderBody(tm.widgets.Widget):
    def __init__(self, parent):
        super().__init__(parent)
        self.setMinHeight(px(21))
        self.setFlexGrow(1)
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.setJustifyContent(tm.layout.Justify.SpaceEvenly)
        self.setPadding(px(3))
        self.icon = tm.layout.Node(self)
        self.icon.setWidth(px(25))
        self.icon.setPositionType(tm.layout.Position.Absolute)
        self.icon.setPosition(0, edge=tm.layout.Edge.Top)
        self.icon.setPosition(0, edge=tm.layout.Edge.Bottom)
        # The layout starts an absolute child at the padding whatever the justification: centre it.
        self.icon.setPositionPercent(50, edge=tm.layout.Edge.Left)
        self.icon.setMargin(-px(25) / 2, edge=tm.layout.Edge.Left)

    def draw(self):
        """Whether the body is held or was let go this frame."""
        super().draw()
        lit = self.isActive() or (self.isHovered() and not imgui.IsMouseDown(0))
        _fill_and_outline(self, 0xFF303030 if lit else 0xFF202020)
        if self.getSize().x > px(25):
            widgets.AddImage(self.getDrawList(), icons.Move, self.icon.getTopLeft(), self.icon.getBottomRight())
        return self.isActive() or self.isDeactivated()


class RangeSlider:
    """Holds [min_frame, max_frame, start_frame, end_frame]: the playback
    range (min, max) inside the animation range (start, end)."""

    def __init__(self, min_frame, max_frame, start_frame, end_frame, parent):
        self._parent = parent
        parent.setMinHeight(px(25))
        parent.setFlexGrow(1)
        self._container = container = tm.layout.Node(parent)
        container.setHeight(px(25))
        container.setPadding(px(2))
        container.setPositionType(tm.layout.Position.Absolute)
        container.setPosition(0, edge=tm.layout.Edge.Top)
        container.setPosition(0, edge=tm.layout.Edge.Bottom)
        container.setFlexDirection(tm.layout.FlexDirection.Row)
        self._widgets = {
            "start": RangeSliderHandle(container),
            "body": RangeSliderBody(container),
            "end": RangeSliderHandle(container),
        }
        self._range = [min_frame, max_frame, start_frame, end_frame]
        self._current_range = list(self._range)
        self._minimum_frames = MINIMUM_FRAMES
        self._editing = False
        self.update_slider(min_frame, max_frame, start_frame, end_frame)

    def get_range(self):
        return list(self._range)

    def get_current_range(self):
        return list(self._current_range)

    def get_widget(self, name):
        return self._widgets[name]

    def _span(self):
        # A one-frame animation range would divide by zero.
        start, end = self._current_range[2:]
        return max(1, end - start)

    def range_to_percent(self, min_frame, max_frame):
        start, end = self._current_range[2:]
        return (min_frame - start) / self._span() * 100, (end - max_frame) / self._span() * 100

    def frame_to_percent(self, frame):
        return frame / self._span() * 100

    def percent_to_range(self, left):
        return round(self._current_range[2] + left * self._span() / 100)

    def pixels_per_frame(self):
        return int(self._parent.getComputedWidth() / self._span())

    def update_slider(self, min_frame, max_frame, start_frame, end_frame):
        self._range = [min_frame, max_frame, start_frame, end_frame]
        self._current_range[2:] = [start_frame, end_frame]
        if not self._editing:
            self._current_range[:2] = [min_frame, max_frame]
        self._place(*self.range_to_percent(*self._current_range[:2]))

    def _place(self, left, right):
        # A playback range reaching past the animation range (the application's defaults: 0 to
        # 200 in 0 to 100) is placed inside the slider's area, not over the fields beside it.
        self._container.setPositionPercent(max(0.0, left), edge=tm.layout.Edge.Left)
        self._container.setPositionPercent(max(0.0, right), edge=tm.layout.Edge.Right)

    def _drag_frames(self):
        per_frame = self.pixels_per_frame()
        if per_frame <= 0:
            return 0
        return round(slider_look.drag_x() / per_frame)

    def draw(self):
        drawlist = self._container.getDrawList()
        drawlist.AddRectFilled(self._container.getTopLeft(), self._container.getBottomRight(), 0xFF101010)
        held = {name: widget.draw() for name, widget in self._widgets.items()}
        self._editing = any(held.values())
        if held["body"]:
            self._move_body()
        elif held["start"]:
            self._move_start()
        elif held["end"]:
            self._move_end()
        self._draw_labels()

    def _released(self, name, min_frame, max_frame):
        if self._widgets[name].isDeactivated():
            operator.execute("playbackOptions", minFrame=min_frame, maxFrame=max_frame)

    def _move_body(self):
        low, high, start, end = self._range
        r = max(1, high - low)
        new_min = min(max(low + self._drag_frames(), start), end - r)
        self._current_range[:2] = [new_min, new_min + r]
        self._place(*self.range_to_percent(new_min, new_min + r))
        self._released("body", new_min, new_min + r)

    def _move_start(self):
        low, high, start, end = self._range
        minimum = self.frame_to_percent(self._minimum_frames)
        new_min = min(max(low + self._drag_frames(), start), high)
        left, right = self.range_to_percent(new_min, self._current_range[1])
        left = min(left, 100 - right - minimum)
        new_min = self.percent_to_range(left)
        self._current_range[0] = new_min
        self._container.setPositionPercent(left, edge=tm.layout.Edge.Left)
        self._released("start", new_min, high)

    def _move_end(self):
        low, high, start, end = self._range
        minimum = self.frame_to_percent(self._minimum_frames)
        new_max = min(max(high + self._drag_frames(), low), end)
        left, right = self.range_to_percent(self._current_range[0], new_max)
        right = min(right, 100 - left - minimum)
        new_max = self.percent_to_range(100 - right)
        self._current_range[1] = new_max
        self._container.setPositionPercent(right, edge=tm.layout.Edge.Right)
        self._released("end", low, new_max)

    def _draw_labels(self):
        body = self._widgets["body"]
        left, right = body.getTopLeft(), body.getBottomRight()
        outer_left, outer_right = self._parent.getTopLeft().x, self._parent.getBottomRight().x
        low, high = ("%d" % frame for frame in self._current_range[:2])
        inner, outer = px(3), px(13)
        drawlist = self._container.getDrawList()
        middle = (left.y + right.y) / 2

        def text(x, label, align_right):
            size = imgui.CalcTextSize(label)
            drawlist.AddText(ImVec2(x - size.x if align_right else x, middle - size.y / 2), LABEL_COLOR, label)

        room_left = left.x - outer_left > px(100)
        room_right = outer_right - right.x > px(100)
        if right.x - left.x > px(150):
            text(left.x + inner, low, False)
            text(right.x - inner, high, True)
        elif room_left and room_right:
            text(left.x - outer, low, True)
            text(right.x + outer, high, False)
        elif room_left:
            text(left.x - outer, low + " - " + high, True)
        elif room_right:
            text(right.x + outer, low + " - " + high, False)
