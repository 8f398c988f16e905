"""The keyframes of an animation clip on a grid: a left drag on empty space selects the swept
frames, one starting on a keyframe or on the selection moves the selection, a middle drag on a
keyframe takes it and every later one."""

import dataclasses

import imgui
import tumbrac as tm
from imgui import ImVec2
from tumbrac import types as t
from tumbrac import widgets as tw

from tumbra import operator, util

host = tm.host.getInterface()

INVALID_INDEX = 2147483647
INVALID_RANGE = (INVALID_INDEX, INVALID_INDEX)
# Fill of a keyframe by its out-tangent's type; others take OTHER_FILL.
FILLS = {t.TangentType.kStep: 0x993300FF, t.TangentType.kLinear: 0x996600CC}
OTHER_FILL = 0x999900AA
SELECTED_OUTLINE = 0xCCFFFFFF
IDLE, SELECT, OFFSET = 0, 1, 2
THICK, THIN = 2, 1
def is_valid(entity):
    return entity is not None and tm.registry.valid(entity)


def mouse_inside(node, position):
    top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
    return top_left.x <= position.x < bottom_right.x and top_left.y <= position.y < bottom_right.y


def playback_range():
    """(minimum, maximum) frame of the host's playback range."""
    found = host.getPlaybackRange()
    return int(found[0]), int(found[1])


@dataclasses.dataclass
class Keyframe:
    index: int
    time: int  # frames from the clip's start
    selected: bool = False
    interpolation: object = t.TangentType.kLinear


class KeyframeGrid:
    """The edited clip's keyframes, their selection and the drag in progress."""

    def __init__(self, parent):
        self.widget = grid = tw.Grid(parent)
        grid.setFlexGrow(1)
        low, high = playback_range()
        grid.setPanMin(ImVec2(low, -1000))
        grid.setPanMax(ImVec2(high, 1000))
        grid.setPan(ImVec2(low, 0))
        grid.setZoomMin(ImVec2(1, 1))
        grid.setZoomMax(ImVec2(1000, 1))
        grid.setZoom(ImVec2(32, 1), ImVec2(0, 0))
        grid.setZoomSensitivity(ImVec2(0.015, 0.2))
        grid.setMouseHandlingEnabled(True)
        grid.setSelectEnabled(True)
        grid.setUseInterval(False)
        grid.setDrawSelector(False)
        grid.setDrawHovered(False)
        self.clip = None
        self.keyframes = []
        self.selected = []
        self.restored_count = 0
        self.mode = IDLE
        self.over_selection = False
        self.hovered = INVALID_INDEX
        self.mouse_frame = 0
        self.current_frame = 0
        self.start = self.end = 0
        self.selection_range = INVALID_RANGE
        self.drag_range = INVALID_RANGE
        self.press_frame = 0
        self.offset = 0

    def rebuild(self, clip):
        """The keyframes of the first curve of "inputMatrix" of the clip's first valid target;
        every target, channel and curve of a clip shares these times and interpolations."""
        self.clip = clip
        self.keyframes = []
        if clip is None:
            return
        start = clip["start"]
        targets = [target for entity, target in tm.fn.Clip(clip).getTargets().items() if tm.registry.valid(entity)]
        channels = targets[0].getChannels() if targets else {}
        if "inputMatrix" not in channels:
            return
        curves = channels["inputMatrix"].getCurves()
        if not len(curves):
            return
        for index, key in enumerate(curves[min(curves.keys())]):
            self.keyframes.append(Keyframe(index, int(round(key.time - start)), False, key.tanOut.type))

    def restore_selection(self):
        if len(self.keyframes) == self.restored_count:
            for index in self.selected:
                self.keyframes[index].selected = True
        else:
            self.select([])
            self.restored_count = len(self.keyframes)

    def select(self, indices):
        self.selected = sorted(set(indices))
        for key in self.keyframes:
            key.selected = key.index in self.selected
        self.update_selection_range()

    def update_selection_range(self):
        times = [self.keyframes[i].time for i in self.selected]
        self.selection_range = (min(times), max(times)) if times else INVALID_RANGE

    def key_at(self, frame):
        return next((k.index for k in self.keyframes if k.time == frame), INVALID_INDEX)

    def is_over_selection(self, frame):
        low, high = sorted(self.selection_range)
        return bool(self.selected) and low <= frame <= high

    def frame_at(self, x):
        return self.widget.fromPixels(ImVec2(x, self.widget.getTopLeft().y)).x

    def frame_x(self, frame):
        return self.widget.toPixels(t.Coord2D(int(frame), 0)).x

    def update(self):
        grid = self.widget
        if not is_valid(self.clip):
            self.clip = None
            self.keyframes, self.selected = [], []
        if grid.geometryChanged():
            self.fit_height()
        self.current_frame = host.getAbsoluteFrame()
        self.start, self.end = (self.clip["start"], self.clip["end"]) if self.clip is not None else (0, 0)
        self.update_selection_range()
        io = imgui.GetIO()
        # A drag that leaves the grid still ends in it.
        if not (mouse_inside(grid, io.MousePos) or self.mode != IDLE) or io.KeyAlt:
            return
        self.mouse_frame = self.frame_at(io.MousePos.x)
        self.hovered = self.key_at(self.mouse_frame)
        self.over_selection = self.is_over_selection(self.mouse_frame)
        if grid.isSelecting(0):
            self.drag(io, later=False)
        elif grid.isSelecting(2):
            self.drag(io, later=True)
        elif grid.isSelected() or self.mode != IDLE:
            if self.mode == OFFSET:
                self.apply_offset()
            self.mode = IDLE
        self.update_selection_range()

    def fit_height(self):
        grid = self.widget
        height = grid.getParent().getComputedHeight()
        zoom = grid.getZoomTarget()
        grid.setZoomMin(ImVec2(1, height))
        grid.setZoomMax(ImVec2(1000, height))
        grid.setZoom(ImVec2(zoom.x, height), grid.getTopLeft())
        grid.setPanMin(ImVec2(-10000, height))
        grid.setPanMax(ImVec2(10000, height))
        grid.setPan(ImVec2(grid.getPan().x, height))

    def drag(self, io, later):
        """One frame of a selection drag of the left (or, `later`, the middle) button."""
        rect = self.widget.getSelectionRectangle()
        half = self.widget.getZoom().x / 2
        self.drag_range = (self.frame_at(rect.topLeft.x + half), self.frame_at(rect.bottomRight.x + half) - 1)
        if self.mode == IDLE:
            # What the drag started on decides what it does.
            self.press_frame = self.frame_at(io.MouseClickedPos[2 if later else 0].x)
            pressed = self.key_at(self.press_frame)
            if self.is_over_selection(self.press_frame) and not later:
                self.mode = OFFSET
            elif pressed != INVALID_INDEX:
                if later:
                    self.select(range(pressed, len(self.keyframes)))
                else:
                    self.select(self.selected + [pressed] if io.KeyCtrl else [pressed])
                self.mode = OFFSET
            else:
                self.select([])
                self.mode = SELECT
        if self.mode == SELECT:
            low, high = self.drag_range
            self.select([k.index for k in self.keyframes if low <= k.time <= high])
        self.offset = self.mouse_frame - self.press_frame if self.mode == OFFSET else 0

    def apply_offset(self):
        offset, self.offset = self.offset, 0
        if not offset:
            return
        times = [self.keyframes[i].time + self.start for i in self.selected]
        operator.execute("offsetKeyframes", clip=self.clip, times=times, offset=offset)
        for index in self.selected:
            self.keyframes[index].time += offset

    def draw(self):
        grid = self.widget
        # The grid's own drawing first, so that the update reads this frame's drag.
        grid.draw()
        self.update()
        drawlist = grid.getDrawList()
        top_left, bottom_right = grid.getTopLeft(), grid.getBottomRight()
        drawlist.PushClipRect(top_left, bottom_right, True)
        try:
            self.draw_contents(drawlist, top_left, bottom_right)
        finally:
            drawlist.PopClipRect()

    def span(self, first, last, top, bottom):
        """The rectangle from frame `first`'s x to the end of frame `last`."""
        return ImVec2(self.frame_x(first), top), ImVec2(self.frame_x(last + 1), bottom)

    def draw_contents(self, drawlist, top_left, bottom_right):
        width = self.widget.getZoom().x
        shift = self.offset if self.mode == OFFSET else 0
        for key in self.keyframes:
            time = key.time + (shift if key.selected else 0)
            low, high = self.span(time, time, top_left.y, bottom_right.y - 1)
            if high.x < top_left.x or low.x > bottom_right.x:
                continue
            fill = FILLS.get(key.interpolation, OTHER_FILL)
            drawlist.AddRectFilled(low, high, util.darken(fill, 0.1) if key.selected else fill)
            if key.index == self.hovered:
                drawlist.AddRectFilled(low, high, 0x220000CC)
            if width > 15:
                drawlist.AddRect(low, high, 0xDDCCCCCC if key.selected else 0xDD111111, thickness=THIN)
        if self.mode == SELECT:
            low, high = self.span(*sorted(self.drag_range), top_left.y + 1, bottom_right.y - 2)
            drawlist.AddRectFilled(low, high, 0x11FFFFFF)
            drawlist.AddRect(low, high, SELECTED_OUTLINE, thickness=THICK)
        elif self.selected:
            first, last = sorted(self.selection_range)
            low, high = self.span(first + shift, last + shift, top_left.y + 1, bottom_right.y - 2)
            drawlist.AddRectFilled(low, high, 0x22FFFFFF if self.over_selection else 0x11FFFFFF)
            drawlist.AddRect(low, high, SELECTED_OUTLINE)
        x = self.frame_x(self.current_frame - self.start)
        drawlist.AddRectFilled(ImVec2(x, top_left.y), ImVec2(x + 2, bottom_right.y), 0xFFFFFFFF)
        shade = 0x66000000
        drawlist.AddRectFilled(top_left, ImVec2(self.frame_x(0), bottom_right.y), shade)
        drawlist.AddRectFilled(ImVec2(self.frame_x(self.end - self.start + 1), top_left.y), bottom_right, shade)
