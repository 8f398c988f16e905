"""The clip view: the active clip's keyframes as a strip over its frames when it animates,
else the notes of the active simulation clip on a grid with one row per marker and the
markers' tree beside it (the piano roll)."""

import math

import imgui
import tumbrac as tm
from imgui import ImVec2
from tumbrac import types as t
from tumbrac import widgets as tw

from shared import px
from tumbra import icons, layout, operator
from tumbra.panels.keyframe_grid import KeyframeGrid, is_valid, playback_range
from tumbra.panels.piano_roll import (CLIP_EVENTS, PianoRoll, descendants, entity_to_row, marker_roots, note_row,
                                      rebuild_row_tables)

host = tm.host.getInterface()

BACKGROUND = 0xFF423922
TOOLBAR_OPERATORS = ("setKeyframe", "deleteKeyframes", "previousKey", "nextKey", "stepInterpolateKeyframes",
                     "linearInterpolateKeyframes", "curveInterpolateKeyframes")

# The note view's navigation, kept for the run.
g_state = {"pan": ImVec2(0, 0), "pivot": ImVec2(0, 0), "zoom": ImVec2(5, 28)}


def active_clip():
    return tm.scene.getCurrent()["activeClip"]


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


class GridNavigation:
    """The pan and zoom that the grid operators read and write, of a panel with a `grid` and
    its `timeline`."""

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

    def start_navigation(self, event):
        """A middle press pans the grid, a right press zooms it (the caller checks Alt);
        whether one started."""
        navigation = {"MIDDLEMOUSE": "panGrid", "RIGHTMOUSE": "zoomGrid"}.get(event.type)
        if navigation is None:
            return False
        operator.execute(navigation, panel=self.name())
        operator.modal(event)
        return True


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


class SimulationClipView(GridNavigation, layout.Panel):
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
            return self.start_navigation(event)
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


