"""The transport's range bar: fields for the animation range's start and end
around the playback range slider."""

import tumbrac as tm

from shared import px
from tumbra import operator
from tumbra.widgets.range_slider import MINIMUM_FRAMES, RangeSlider


def stage(start_frame, end_frame):
    """Shows an animation range while it is being edited, leaving no undo step."""
    operator.execute("playbackOptions", startFrame=start_frame, endFrame=end_frame, undoable=False)


def commit(start_frame, end_frame):
    operator.execute("playbackOptions", startFrame=start_frame, endFrame=end_frame, undoable=True)


def _field(parent, label, **limits):
    field = tm.widgets.SliderInteger(parent, label, **limits)
    field.setMinWidth(px(80))
    field.setMinHeight(px(25))
    return field


def _apply(result, bounded):
    """Stages the edit as it goes; a finished edit stages the value it started
    from, then commits the final one, so that undo returns to the start."""
    if result.editing:
        stage(*bounded(result.value))
    if result.edited:
        stage(*bounded(result.clickValue))
        commit(*bounded(result.value))


class RangeSliderBar(tm.widgets.Widget):
    def __init__(self, parent, min_frame, max_frame, start_frame, end_frame):
        super().__init__(parent)
        self.setFlexGrow(1)
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.setGap(px(5))
        self.setMaxHeight(px(25))
        self._start = _field(self, "Start", maxVal=end_frame - MINIMUM_FRAMES)
        self._area = tm.layout.Node(self)
        self._area.setMinHeight(px(25))
        self._area.setFlexGrow(1)
        self._slider = RangeSlider(min_frame, max_frame, start_frame, end_frame, self._area)
        self._end = _field(self, "End", minVal=start_frame + MINIMUM_FRAMES)

    def update_slider(self, min_frame, max_frame, start_frame, end_frame):
        self._slider.update_slider(min_frame, max_frame, start_frame, end_frame)

    def get_range(self):
        return self._slider.get_range()

    def get_current_range(self):
        return self._slider.get_current_range()

    def get_widget(self, name):
        return {"start": self._start, "slider": self._slider, "end": self._end}[name]

    def draw(self):
        self.getDrawList().AddRectFilled(self._area.getTopLeft(), self._area.getBottomRight(), 0xFF101010, 1.0)
        _min_frame, _max_frame, start, end = self._slider.get_range()
        _apply(self._start.draw(start), lambda value: (min(value, end - MINIMUM_FRAMES), end))
        _apply(self._end.draw(end), lambda value: (start, max(value, start + MINIMUM_FRAMES)))
        self._slider.draw()
