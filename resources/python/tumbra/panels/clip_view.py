"""The clip view: the active clip's keyframes as a strip over its frames when it animates,
else the notes of the active simulation clip on a grid with one row per marker and the
markers' tree beside it (the piano roll)."""

import dataclasses
import math

import imgui
import tumbrac as tm
from imgui import ImVec2
from tumbrac import types as t
from tumbrac import widgets as tw

from shared import px
from tumbra import icons, layout, operator, util
from tumbra import widgets as script_widgets

host = tm.host.getInterface()

CLIP_EVENTS = (tm.UiChange.Topology, tm.UiChange.RemovedUnremoved)
BACKGROUND = 0xFF423922
INVALID_INDEX = 2147483647
INVALID_RANGE = (INVALID_INDEX, INVALID_INDEX)
# Fill of a keyframe by its out-tangent's type; others take OTHER_FILL.
FILLS = {t.TangentType.kStep: 0x993300FF, t.TangentType.kLinear: 0x996600CC}
OTHER_FILL = 0x999900AA
SELECTED_OUTLINE = 0xCCFFFFFF
IDLE, SELECT, OFFSET = 0, 1, 2
THICK, THIN = 2, 1
TOOLBAR_OPERATORS = ("setKeyframe", "deleteKeyframes", "previousKey", "nextKey", "stepInterpolateKeyframes",
                     "linearInterpolateKeyframes", "curveInterpolateKeyframes")

# The note view's navigation, kept for the run.
g_state = {"pan": ImVec2(0, 0), "pivot": ImVec2(0, 0), "zoom": ImVec2(5, 28)}
# Piano-roll rows by the entity's string form: expanded (absent: expanded), visible row,
# row of the nearest visible ancestor (-1 for roots).
entity_to_open = {}
entity_to_row = {}
entity_to_parent_row = {}


def active_clip():
    return tm.scene.getCurrent()["activeClip"]


def is_valid(entity):
    return entity is not None and tm.registry.valid(entity)


def mouse_inside(node, position):
    top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
    return top_left.x <= position.x < bottom_right.x and top_left.y <= position.y < bottom_right.y


def timeline(parent):
    widget = tw.Timeline(parent)
    widget.setMaxHeight(px(25))
    widget.setFlexGrow(1)
    return widget


def set_navigation(grid, ruler, pan=None, zoom=None, pivot=None):
    """Pan and zoom given to a grid and its timeline together."""
    if pan is not None:
        grid.setPan(pan)
        ruler.setPan(pan)
    if zoom is not None:
        grid.setZoom(zoom, pivot)
        ruler.setZoom(zoom)


class ClipView(layout.Panel):
    Background = BACKGROUND
    UpdateOn = CLIP_EVENTS

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexGrow(1)
        self.animation = AnimationClipView("animationClipView", self)
        self.simulation = SimulationClipView("simulationClipView", self)

    def update(self):
        clip = active_clip()
        animating = is_valid(clip) and tm.registry.isA(clip, tm.kAnimationClip)
        shown, hidden = (self.animation, self.simulation) if animating else (self.simulation, self.animation)
        hidden.hide()
        shown.show()
        shown.request_update()


@dataclasses.dataclass
class Keyframe:
    index: int
    time: int  # frames from the clip's start
    selected: bool = False
    interpolation: object = t.TangentType.kLinear


class AnimationClipView(layout.Panel):
    Focusable = True

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexDirection(layout.FlexDirection.Row)
        self.setFlexGrow(1)
        body = layout.Node(self)
        body.setFlexGrow(1)
        self.toolbar = AnimationToolbar("animationToolbar", body)
        self.timeline = timeline(body)
        self.grid = KeyframeGrid(body)

    def get_clip(self):
        return self.grid.clip

    def get_selected_times(self):
        return [self.grid.keyframes[i].time + self.grid.start for i in self.grid.selected]

    def get_selected_indices(self):
        return list(self.grid.selected)

    def update(self):
        self.toolbar.refresh()
        self.grid.rebuild(self.toolbar.clip if is_valid(self.toolbar.clip) else None)
        self.grid.restore_selection()

    def draw(self):
        super().draw()
        self.grid.draw()
        grid = self.grid.widget
        pan, zoom = grid.getPan(), grid.getZoom()
        self.timeline.setPan(ImVec2(pan.x - self.grid.start * zoom.x, pan.y))
        self.timeline.setZoom(zoom)
        low, high = playback_range()
        self.timeline.setPlaybackRange(low, high)
        self.timeline.setCurrentFrame(host.getAbsoluteFrame())
        self.timeline.draw()


def playback_range():
    """(minimum, maximum) frame of the host's playback range."""
    found = host.getPlaybackRange()
    return int(found[0]), int(found[1])


class KeyframeGrid:
    """The keyframes of the edited clip on a grid: a left drag on empty space selects the
    swept frames, one starting on a keyframe or the selection moves the selection, a middle
    drag on a keyframe takes it and every later one."""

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


class AnimationToolbar(layout.Panel):
    """The edited clip and its track, and the keyframe operators."""

    Background = 0xFF333333

    def __init__(self, name, parent):
        super().__init__(name, parent)
        # Grows along its row only: in the view's column the keyframes take the height.
        self.setFlexDirection(layout.FlexDirection.Row)
        self.setPadding(px(4))
        self.setGap(px(4))
        self.track = self.clip = None
        self.track_button = tw.CheckButton(self, icons.Track)
        self.clip_button = tw.CheckButton(self, icons.Clip)
        self.operators = []
        for name in TOOLBAR_OPERATORS:
            cls = operator.find(name)
            icon = getattr(icons, getattr(cls, "icon", None) or "Plane", icons.Plane)
            self.operators.append((name, tw.CheckButton(self, icon)))
        self.refresh()

    def refresh(self):
        clip = active_clip()
        self.clip = clip if is_valid(clip) else None
        self.track = tm.scene.getParent(clip) if self.clip is not None else None
        self.track_button.setLabel(str(self.track) if is_valid(self.track) else "No active track")
        self.clip_button.setLabel(str(self.clip) if self.clip is not None else "No active clip")

    def draw(self):
        super().draw()
        lead = tm.registry.ctx("Selection").lead
        for entity, button in ((self.track, self.track_button), (self.clip, self.clip_button)):
            valid = is_valid(entity)
            if button.draw(valid and entity == lead) and valid:
                operator.execute("select", entities=[entity])
                self.refresh()
            if valid and button.isHovered():
                layout.set_tooltip("Select %s" % entity)
        for name, button in self.operators:
            if button.draw(False):
                operator.execute(name)
            cls = operator.find(name)
            if cls is not None and button.isHovered():
                layout.set_tooltip(cls.get_tooltip())


def simulation_clip():
    """The active clip when it is a clip, else the default simulation clip."""
    clip = active_clip()
    if is_valid(clip) and tm.registry.isA(clip, tm.kAnyClip):
        return clip
    return tm.scene.getDefault(t.Default.kSimulationClip)


def marker_roots(scene):
    """The scene's markers that have no marker above them, in member order."""
    markers = tm.scene.findMembers(scene, tm.kMarker)
    return [m for m in markers if not tm.registry.isA(tm.scene.getParent(m), tm.kMarker)]


def descendants(entity):
    """The entity and every entity below it, depth first."""
    found, stack = [], [entity]
    while stack:
        entity = stack.pop()
        found.append(entity)
        stack.extend(reversed(tm.scene.getChildren(entity)))
    return found


def scaled(color, factor):
    """The packed colour with its red, green and blue times `factor`, alpha kept."""
    channels = [int(((color >> shift) & 0xFF) * factor) << shift for shift in (0, 8, 16)]
    return (color & 0xFF000000) | sum(channels)


def is_open(entity):
    return entity_to_open.get(str(entity), True)


def rebuild_row_tables(scene):
    """Visible rows, depth first over the marker trees: each entity notes the row of its
    nearest visible ancestor; one whose ancestors are all expanded takes the next row."""
    entity_to_row.clear()
    entity_to_parent_row.clear()
    stack = [(root, -1, True) for root in reversed(marker_roots(scene))]
    while stack:
        entity, parent_row, visible = stack.pop()
        key = str(entity)
        entity_to_parent_row[key] = parent_row
        if visible:
            entity_to_row[key] = len(entity_to_row)
        row = entity_to_row.get(key, parent_row)
        open_below = visible and is_open(entity)
        stack.extend((child, row, open_below) for child in reversed(tm.scene.getChildren(entity)))


def expand(entity):
    """Opens the entity and each collapsed ancestor above it."""
    while is_valid(entity):
        entity_to_open[str(entity)] = True
        entity = tm.scene.getParent(entity)
        if is_valid(entity) and is_open(entity):
            break


def note_row(subject, pan_y, row_height, grid_height):
    """The row a note of `subject` is drawn on and the bottom of its box relative to the
    grid's top (None: the grid's own), or None when the subject has no row at all."""
    key = str(subject)
    if key in entity_to_row:
        return entity_to_row[key], None
    ancestor = entity_to_parent_row.get(key, -1)
    if ancestor < 0:
        return None
    h = row_height * (ancestor + 1)
    hint = 4
    if pan_y < -(h - hint):
        return ancestor, None
    if grid_height < pan_y + h:
        return ancestor + 1, None
    return ancestor + 1, h + pan_y


class SimulationClipView(layout.Panel):
    """The notes of the simulation clip, a row per visible marker."""

    Background = BACKGROUND
    Focusable = True
    CaptureEvents = True

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setHeight(px(200))
        self.setFlexDirection(layout.FlexDirection.Row)
        self.setFlexGrow(1)
        self.piano_roll = PianoRoll("pianoRoll", self)
        body = layout.Node(self)
        body.setFlexGrow(1)
        self.timeline = timeline(body)
        self.grid = tw.Grid(body)
        self.grid.setFlexGrow(1)
        self.grid.setMouseHandlingEnabled(False)
        self.grid.setZoomMin(ImVec2(0.25, px(5)))
        self.grid.setZoomMax(ImVec2(px(40), px(75)))
        self.grid.setZoomSensitivity(ImVec2(0.015, 0.2))
        self.grid.setPan(g_state["pan"])
        self.grid.setZoom(g_state["zoom"], g_state["pivot"])
        self.first_draw = True
        self.clip = None
        self.markers, self.notes = [], []
        self.hovered = None
        self.current_frame = 0

    def get_pan(self):
        return self.grid.getPan()

    def get_zoom(self):
        return self.grid.getZoom()

    def get_top_left(self):
        return self.getTopLeft()

    def set_pan(self, pan):
        set_navigation(self.grid, self.timeline, pan=pan)

    def set_zoom(self, zoom, pivot):
        set_navigation(self.grid, self.timeline, zoom=zoom, pivot=pivot)

    def set_selection_rectangle(self, rect):
        """Takes a rectangle relative to the panel's top left, in pixels."""
        corner = self.get_top_left()
        low = ImVec2(corner.x + rect.topLeft.x, corner.y + rect.topLeft.y)
        high = ImVec2(corner.x + rect.bottomRight.x, corner.y + rect.bottomRight.y)
        self.grid.setSelectionRectangle(t.Rect2D(low, high))
        tm.scene.setSelection(self.notes_in(self.grid.fromPixels(low), self.grid.fromPixels(high)))

    def notes_in(self, corner, other):
        """The notes overlapping the frames between two grid cells whose subject's row lies
        between theirs."""
        first, last = sorted((corner.x, other.x))
        top, bottom = sorted((corner.y, other.y))
        inside = []
        for note in self.notes:
            row = entity_to_row.get(str(note["child"]))
            if row is not None and note["start"] <= last and note["end"] >= first and top <= row <= bottom:
                inside.append(note)
        return inside

    def update(self):
        scene = tm.scene.getCurrent()
        self.clip = simulation_clip()
        self.notes = tm.scene.findMembers(self.clip, tm.kNote)
        self.markers = [m for root in marker_roots(scene) for m in descendants(root)]
        rebuild_row_tables(scene)
        self.report("Showing %s" % self.clip)

    def on_window_event(self, event):
        if event.value != "PRESS":
            return False
        if imgui.GetIO().KeyAlt:
            navigation = {"MIDDLEMOUSE": "panGrid", "RIGHTMOUSE": "zoomGrid"}.get(event.type)
            if navigation is None:
                return False
            operator.execute(navigation, panel="simulationClipView")
            operator.modal(event)
            return True
        if event.type == "LEFTMOUSE":
            self.press_on_note()
        return False

    def press_on_note(self):
        if self.hovered is None:
            operator.execute("selectGrid", panel="simulationClipView")
            return
        selected = tm.scene.getSelection(tm.kNote)
        notes = selected if self.hovered in selected else [self.hovered]
        if self.hovered not in selected:
            operator.execute("select", entities=notes)
        operator.execute("clipViewDragNote", notes=notes, clip=self.clip, panel="simulationClipView")

    def draw(self):
        super().draw()
        grid = self.grid
        if self.first_draw:
            self.first_draw = False
            size = grid.getSize()
            g_state["pivot"] = ImVec2(size.x / 2, size.y / 2)
            self.piano_roll.set_header_height(self.timeline.getComputedHeight())
            self.request_update()
            return
        zoom = grid.getZoom()
        # Rows that all fit leave nothing to pan (a positive bound would push them down).
        grid.setPanMin(ImVec2(0, min(0.0, -((len(self.markers) + 1) * zoom.y - self.getComputedHeight()))))
        grid.setPanMax(ImVec2(0, 0))
        grid.draw()
        pan, zoom = grid.getPan(), grid.getZoom()
        if math.isnan(pan.x) or math.isnan(pan.y):
            self.request_update()
            return
        self.draw_timeline(pan, zoom)
        self.piano_roll.set_scroll(pan.y, zoom.y)
        self.draw_notes(pan, zoom)
        g_state["pan"], g_state["zoom"] = pan, zoom
        active = operator.active()
        lead = tm.registry.ctx("Selection").lead
        if active is not None and active.is_dragging and is_valid(lead):
            self.piano_roll.tree.expand_to(lead)

    def draw_timeline(self, pan, zoom):
        state = tm.registry.ctx("ApplicationStateComponent")
        start, current = state.minFrame, state.currentFrame
        if tm.getMode() == tm.kLiveMode:
            start, current = 0, tm.scene.getCurrentIndex()
        self.timeline.setCurrentFrame(current)
        self.timeline.setPlaybackRange(start, state.maxFrame)
        self.timeline.setPan(pan)
        self.timeline.setZoom(zoom)
        self.timeline.draw()
        self.current_frame = current

    def draw_notes(self, pan, zoom):
        grid = self.grid
        top_left, bottom_right = grid.getTopLeft(), grid.getBottomRight()
        drawlist = grid.getDrawList()
        drawlist.PushClipRect(top_left, bottom_right, True)
        try:
            x = top_left.x + pan.x + self.current_frame * zoom.x
            drawlist.AddLine(ImVec2(x, top_left.y), ImVec2(x, bottom_right.y), 0xFFFFFFFF, 2)
            self.hovered = None
            for note in self.notes:
                self.draw_note(note, pan, zoom, top_left, bottom_right)
        finally:
            drawlist.PopClipRect()

    def draw_note(self, note, pan, zoom, top_left, bottom_right):
        try:
            subject = note["child"]
        except Exception:
            return
        if not is_valid(subject):
            return
        placed = note_row(subject, pan.y, zoom.y, grid_height=bottom_right.y - top_left.y)
        if placed is None:
            return
        row, bottom = placed
        box_bottom = bottom_right if bottom is None else ImVec2(bottom_right.x, top_left.y + bottom)
        state = tw.Note.draw(note, t.Rect2D(top_left, box_bottom), row, pan, zoom)
        if state.isHovered:
            self.hovered = note


class PianoRoll(layout.Panel):
    """The markers' tree beside the note grid, scrolled with it."""

    Background = 0xFF111111
    UpdateOn = CLIP_EVENTS

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setMinHeight(px(200))
        self.setWidth(px(250))
        content = layout.Node(self)
        content.setPositionType(layout.Position.Absolute)
        content.setPosition(0, edge=layout.Edge.Top)
        content.setWidthPercent(100)
        content.setHeightPercent(100)  # so that the tree below the header has the rest
        self.header = layout.Node(content)
        self.header.setName("pianoRollHeader")
        self.header.setHeight(px(25))
        self.tree = PianoRollTree("pianoRollTree", content)

    def set_header_height(self, height):
        self.header.setHeight(height)

    def set_scroll(self, position, row_height):
        if (position, row_height) != (self.tree.scroll, self.tree.row_height):
            self.tree.scroll, self.tree.row_height = position, row_height
            self.tree.request_update()


class PianoRollTree(layout.Panel):
    Background = 0xFF111111

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexGrow(1)
        self.scroll = 0.0
        self.row_height = 15
        self.body = None
        self.rows = []

    def expand_to(self, entity):
        above = [e for e in tm.scene.findParenthood(entity) if e != entity] if is_valid(entity) else []
        if all(is_open(e) for e in above):
            return
        for ancestor in reversed(above):
            entity_to_open[str(ancestor)] = True
        self.changed()

    def changed(self):
        rebuild_row_tables(tm.scene.getCurrent())
        self.request_update()

    def update(self):
        self.rows = []
        if self.body is not None:
            self.removeChild(self.body)
        self.body = tm.layout.Node()
        self.body.setPositionType(layout.Position.Absolute)
        self.body.setWidthPercent(100)
        self.body.setPosition(self.scroll, edge=layout.Edge.Top)
        stack = [(root, 0) for root in reversed(marker_roots(tm.scene.getCurrent()))]
        while stack:
            entity, level = stack.pop()
            self.rows.append(PianoRollRow(self.body, entity, level, self.row_height))
            if is_open(entity):
                stack.extend((child, level + 1) for child in reversed(tm.scene.getChildren(entity)))
        self.insertChild(self.body, 0)

    def draw(self):
        super().draw()
        drawlist = self.getDrawList()
        drawlist.PushClipRect(self.getTopLeft(), self.getBottomRight(), True)
        try:
            for index, row in enumerate(self.rows):
                if row.draw(drawlist, 0x22FFFFFF if index % 2 else 0x11FFFFFF):
                    self.toggle(row.entity)
        finally:
            drawlist.PopClipRect()

    def toggle(self, entity):
        if is_open(entity):
            entity_to_open[str(entity)] = False
        else:
            expand(entity)
        self.changed()


class PianoRollRow:
    """A marker's row: indentation, an expander box and its name."""

    BASE = 0xFF967645

    def __init__(self, parent, entity, level, height):
        self.entity = entity
        self.node = row = tm.layout.Node(parent)
        row.setName(str(entity))
        row.setHeight(height)
        row.setPadding(1)
        row.setFlexDirection(layout.FlexDirection.Row)
        indent = tm.layout.Node(row)
        indent.setWidth(px(15) * level)
        self.expander = tm.layout.Node(row)
        self.expander.setWidth(px(15))
        self.expander.setHeight(px(15))
        self.label = tm.layout.Node(row)
        self.label.setFlexGrow(1)
        self.children = [indent, self.expander, self.label]

    def background(self):
        state = tm.scene.getSelectionState(self.entity)
        if state in (t.SelectionState.kLead, t.SelectionState.kActive):
            return scaled(self.BASE, 0.8)
        if state == t.SelectionState.kActiveChild:
            return scaled(self.BASE, 0.3)
        return self.BASE

    def draw(self, drawlist, stripe):
        """Whether the expander was clicked."""
        top_left, bottom_right = self.node.getTopLeft(), self.node.getBottomRight()
        if self.node.getComputedWidth() <= 0:
            return False
        drawlist.AddRectFilled(top_left, bottom_right, stripe)
        inner_top, inner_bottom = self.label.getTopLeft(), self.label.getBottomRight()
        drawlist.AddRectFilled(inner_top, inner_bottom, self.background())
        tick = self.entity["color"].toHex()
        drawlist.AddRectFilled(ImVec2(inner_bottom.x - 6, inner_top.y + 1), ImVec2(inner_bottom.x - 3, inner_bottom.y - 1), tick)
        drawlist.AddRect(inner_top, inner_bottom, 0xFF000000)
        if tm.scene.getChildren(self.entity) and not tm.registry.isA(self.entity, tm.kSolver):
            arrow = icons.ArrowDown if is_open(self.entity) else icons.ArrowRight
            script_widgets.AddImage(drawlist, arrow, self.expander.getTopLeft(), self.expander.getBottomRight())
        height = imgui.CalcTextSize(str(self.entity)).y
        at = ImVec2(inner_top.x + px(3), (inner_top.y + inner_bottom.y - height) / 2)
        drawlist.AddText(at, 0xFFFFFFFF, str(self.entity))
        drawlist.AddRect(top_left, bottom_right, 0xFF000000)
        return tw.MouseArea(self.expander).isClicked(0)
