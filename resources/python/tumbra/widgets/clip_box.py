"""One clip drawn as a box on the arrangement grid, with the notes it holds;
shared by the animation and simulation clip modules."""

import dataclasses

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra.util import col
from tumbra.widgets.selection_outline import SELECTED, is_highlighted

# Height of the strip a clip out of view leaves at the grid's edge, scaled pixels.
HINT = 4
# A drag this long, scaled pixels, turns off hover highlights.
DRAG_THRESHOLD = 2
ACTIVE_OUTLINE = 0xFFBBBBBB


@dataclasses.dataclass
class PressState:
    index: int = -1
    is_selected: bool = False
    is_hovered: bool = False
    is_activated: bool = False
    is_deactivated: bool = False
    delta: int = 0


def intersects(bbox, topLeft, bottomRight):
    """Whether the rectangle overlaps `bbox`, edges included."""
    return (topLeft.x <= bbox.bottomRight.x and bbox.topLeft.x <= bottomRight.x
            and topLeft.y <= bbox.bottomRight.y and bbox.topLeft.y <= bottomRight.y)


def _inside(point, top_left, bottom_right):
    return top_left.x <= point.x <= bottom_right.x and top_left.y <= point.y <= bottom_right.y


def _into_view(bbox, top_left, bottom_right):
    """The box, or a strip along the grid's edge for a box out of view; and whether it is a strip."""
    hint = px(HINT)
    if bottom_right.y < bbox.topLeft.y + hint:
        return ImVec2(top_left.x, bbox.topLeft.y), ImVec2(bottom_right.x, bbox.topLeft.y + hint), True
    if top_left.y > bbox.bottomRight.y - hint:
        return ImVec2(top_left.x, bbox.bottomRight.y - hint), ImVec2(bottom_right.x, bbox.bottomRight.y), True
    return top_left, bottom_right, False


def _draw_notes(drawlist, clip, top_left, bottom_right, zoom):
    markers = tm.scene.findMembers(tm.scene.getCurrent(), tm.kMarker)
    row_height = (bottom_right.y - top_left.y) / max(1, len(markers))
    for note in tm.scene.findMembers(clip, tm.kNote):
        row = markers.index(tm.properties.getEntity(note, "child"))  # ValueError for a subject not in the scene
        top = top_left.y + row * row_height
        left = top_left.x + tm.properties.getInteger(note, "start") * zoom.x
        right = top_left.x + tm.properties.getInteger(note, "end") * zoom.x
        drawlist.AddRectFilled(ImVec2(left, top), ImVec2(right, top + row_height),
                               tm.properties.getColor(note, "color").toHex())


def draw(drawlist, uiclip, bbox, pan, zoom, rect, at_least_one_frame):
    """Draws the clip and returns its PressState. With `at_least_one_frame` a clip
    ending at or before its start is drawn one frame long."""
    clip = uiclip.entity
    start = tm.properties.getInteger(clip, "start")
    end = tm.properties.getInteger(clip, "end")
    color = col(tm.properties.getColor(clip, "color").toHex())
    if at_least_one_frame and end <= start:
        end = start + 1
    origin = ImVec2(bbox.topLeft.x + pan.x, bbox.topLeft.y + uiclip.index * zoom.y + pan.y)
    top_left = ImVec2(origin.x + start * zoom.x, origin.y)
    bottom_right = ImVec2(origin.x + end * zoom.x, origin.y + zoom.y)
    state = PressState(index=uiclip.index)
    if not imgui.IsMouseDragging(0, px(DRAG_THRESHOLD)) and _inside(imgui.GetMousePos(), top_left, bottom_right):
        state.is_hovered = True
        color = color * 1.2
    top_left, bottom_right, strip = _into_view(bbox, top_left, bottom_right)
    drawlist.AddRectFilled(top_left, bottom_right, color)
    if not strip:
        drawlist.AddRectFilled(ImVec2(top_left.x, top_left.y + 0.8 * zoom.y), bottom_right, color * 0.8)
    if is_highlighted(clip):
        drawlist.AddRect(top_left, bottom_right, SELECTED, 0.0, 0, px(2))
    elif uiclip.is_active:
        drawlist.AddRect(top_left, bottom_right, ACTIVE_OUTLINE, 0.0, 0, 2.0)
    else:
        drawlist.AddRect(top_left, bottom_right, 0xFF000000, 0.0, 0, 1.0)
    _draw_notes(drawlist, clip, top_left, bottom_right, zoom)
    if imgui.IsMouseDown(0) and intersects(rect.bbox, top_left, bottom_right):
        state.is_selected = True
    size = ImVec2(bottom_right.x - top_left.x, bottom_right.y - top_left.y)
    # Dear ImGui refuses an item without area: a zero-length clip cannot be pressed.
    if size.x > 0 and size.y > 0:
        imgui.SetCursorScreenPos(top_left)
        imgui.InvisibleButton(str(int(clip)), size)
        state.is_activated = imgui.IsItemActivated()
        state.is_deactivated = imgui.IsItemDeactivated()
    return state
