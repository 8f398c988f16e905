"""Rows and columns of panels that share their splitter's length by ratio,
with animated ratios and handles between neighbours to drag them."""

import enum

import imgui
from shared import px
from tumbra import layout, transition

# The ratios a splitter starts with, by name: the side and bottom docks start closed.
g_initial_sizes = {
    "mainBody": [0.0, 1.0, 0.0],
    "bodyMiddle": [1.0, 0.0],
}
# Splitter name to one animated ratio per child slot; module state, so that
# ratios survive a reload.
g_transitions = {}

HOVERED = 0xFFBBBBBB
DRAGGED = 0xFFFFFFFF
# Narrowest pane a handle drag leaves, in unscaled pixels.
MINIMUM_PANE = 200


class Orientation(enum.IntEnum):
    kHorizontal = 0
    kVertical = 1


def assert_sizes(sizes, count):
    assert 0.99 < sum(sizes) < 1.01, "%s did not add up to 1.0" % (sizes,)
    assert len(sizes) == count, "Number of sizes (%d) != number of nodes (%d)" % (len(sizes), count)


def _slot(ratio):
    return transition.Transition(ratio, duration=0.2, easing=transition.ease_out_cubic)


class Splitter(layout.Panel):
    """Children stacked (vertical) or side by side (horizontal), each taking
    its slot's share of the length."""

    c_orientation = Orientation.kVertical
    c_handle_size = 7

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self._dragged = -1
        self.set_orientation(self.c_orientation)

    def set_orientation(self, orientation):
        self.c_orientation = orientation
        horizontal = orientation == Orientation.kHorizontal
        self.setFlexDirection(layout.FlexDirection.Row if horizontal else layout.FlexDirection.Column)

    def _slots(self):
        name = self.name()
        if name not in g_transitions:
            g_transitions[name] = [_slot(ratio) for ratio in g_initial_sizes.get(name, ())]
        return g_transitions[name]

    def get_sizes(self):
        return [slot.value for slot in self._slots()]

    def get_target_sizes(self):
        return [slot.target for slot in self._slots()]

    def _checked_slots(self, sizes):
        assert_sizes(sizes, self.child_count())
        if len(self._slots()) != len(sizes):
            self.reset()
        return self._slots()

    def set_sizes(self, sizes):
        for slot, size in zip(self._checked_slots(sizes), sizes):
            slot.set(size)
        self.request_update()

    def set_target_sizes(self, sizes):
        for slot, size in zip(self._checked_slots(sizes), sizes):
            slot.target = size
            slot.start()
        self.request_update()

    def reset(self):
        count = max(1, self.child_count())
        g_transitions[self.name()] = [_slot(1.0 / count) for _index in range(count)]

    def update(self):
        if len(self._slots()) != self.child_count():
            self.reset()
        for index, slot in enumerate(self._slots()):
            child = self.getChild(index)
            if slot.value == 0:
                child.setDisplay(layout.Display.Off)
                continue
            child.setDisplay(layout.Display.Flex)
            # A basis of 0 shares the length by ratio whatever the content.
            child.setFlexBasis(0)
            child.setFlexGrow(slot.value)

    def draw(self):
        dt = imgui.GetIO().DeltaTime
        animating = [slot.advance(dt) for slot in self._slots()]
        if any(animating):
            self.request_update()
        super().draw()
        if len(self._slots()) < 2:
            return
        for index in range(self.child_count() - 1):
            self.draw_handle(index)

    def _horizontal(self):
        return self.c_orientation == Orientation.kHorizontal

    def draw_handle(self, index):
        """The handle over the leading edge of child `index + 1`."""
        before, after = self.getChild(index), self.getChild(index + 1)
        if min(self._length(before.getSize()), self._length(after.getSize())) < 1:
            if self._dragged == index:
                self.end_resize()
            return
        top_left, size = after.getTopLeft(), after.getSize()
        horizontal = self._horizontal()
        thickness = px(self.c_handle_size)
        extent = imgui.ImVec2(thickness, size.y) if horizontal else imgui.ImVec2(size.x, thickness)
        imgui.SetCursorScreenPos(top_left)
        imgui.InvisibleButton(after.getUniqueName(), extent)
        cursor = imgui.ImGuiMouseCursor_ResizeEW if horizontal else imgui.ImGuiMouseCursor_ResizeNS
        drawn = px(3)
        end = imgui.ImVec2(top_left.x + drawn, top_left.y + size.y) if horizontal else \
            imgui.ImVec2(top_left.x + size.x, top_left.y + drawn)
        if self._dragged == index:
            imgui.SetMouseCursor(cursor)
            imgui.GetForegroundDrawList().AddRectFilled(top_left, end, DRAGGED)
            if imgui.IsItemDeactivated():
                self.end_resize()
            else:
                self.update_resize()
            return
        if imgui.IsItemHovered():
            imgui.SetMouseCursor(cursor)
            imgui.GetForegroundDrawList().AddRectFilled(top_left, end, HOVERED)
        if imgui.IsItemActivated():
            self.begin_resize(index)

    def _length(self, size):
        return size.x if self._horizontal() else size.y

    def begin_resize(self, index):
        for slot in self._slots():
            slot.cancel()
        self._dragged = index

    def update_resize(self):
        slots = self._slots()
        index = self._dragged
        if len(slots) < 2 or index < 0:
            return
        total = slots[index].value + slots[index + 1].value
        mouse, top_left = imgui.GetMousePos(), self.getTopLeft()
        length = self._length(self.getSize())
        if self._horizontal():
            position = mouse.x - top_left.x
            if index > 0:
                position -= slots[index - 1].value * length
        else:
            position = mouse.y - top_left.y
        ratio = min(max(position / length if length >= 1e-6 else 0.0, 0.0), total)
        minimum = min(px(MINIMUM_PANE) / length, total / 2) if length >= 1e-6 else total / 2
        ratio = min(max(ratio, minimum), total - minimum)
        rest = index + 1 if index == 0 else len(slots) - 1
        slots[index].set(ratio)
        slots[rest].set(total - ratio)
        self.request_update()

    def end_resize(self):
        self._dragged = -1


class HorizontalSplitter(Splitter):
    c_orientation = Orientation.kHorizontal


class VerticalSplitter(Splitter):
    c_orientation = Orientation.kVertical

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexGrow(1)
