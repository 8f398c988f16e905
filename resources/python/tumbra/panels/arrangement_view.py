"""The arrangement view: the scene's tracks as rows with their switches, and their clips as
blocks on a frame grid under a timeline."""

import dataclasses
import math

import imgui
import tumbrac as tm
from imgui import ImVec2
from tumbrac import types as t
from tumbrac import widgets as tw

from shared import px
from tumbra import layout, operator, options
from tumbra.panels.clip_view import GridNavigation, playback_range
from tumbra.widgets import animation_clip_widget, simulation_clip_widget
from tumbra.widgets.text_button import TextButton
from tumbra.widgets.track_widget import Action, TrackWidget

host = tm.host.getInterface()

TRACK_EVENTS = (tm.UiChange.Topology, tm.UiChange.RemovedUnremoved)
# The grid's navigation, kept for the run so that the view keeps its place across rebuilds.
g_state = {
    "pan": ImVec2(0, 0),
    "pivot": ImVec2(0, 0),
    "zoom": ImVec2(9.7, 83),  # pixels per frame, row height
    "pan_changed": False,
    "timelineHeight": 25,
}
TRACK_ACTIONS = {Action.kSolo: "soloTrack", Action.kMute: "muteTrack", Action.kRecord: "monitorTrack"}


def listed_tracks():
    """The current scene's tracks in member order, the default ones only when the option
    "displayDefaultTrack" is on."""
    shown = options.read("displayDefaultTrack")
    tracks = tm.scene.findMembers(tm.scene.getCurrent(), tm.kAnyTrack)
    return [track for track in tracks if shown or not tm.scene.isDefault(track)]


@dataclasses.dataclass
class UiClip:
    label: str
    index: int  # the row of its track
    entity: object
    is_active: bool


@dataclasses.dataclass
class RubberBand:
    """The selection rectangle the clip boxes test; the grid here draws none."""

    bbox: object = dataclasses.field(default_factory=lambda: t.Rect2D(ImVec2(-1, -1), ImVec2(-1, -1)))


class ArrangementView(layout.Panel):
    Focusable = True
    UpdateOn = TRACK_EVENTS

    def __init__(self, name, parent):
        super().__init__(name, parent)
        # Reversed: the track list, made first, sits at the right end.
        self.setFlexDirection(layout.FlexDirection.RowReverse)
        self.setFlexGrow(1)
        self.tracks = ArrangementTracks("arrangementTracks", self)
        self.grid = ArrangementGrid("arrangementGrid", self)

    def get_zoom(self):
        return self.grid.get_zoom()

    def get_pan(self):
        return self.grid.get_pan()


class ArrangementTracks(layout.Panel):
    Background = 0xFF333333
    Clip = True
    UpdateOn = TRACK_EVENTS

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setWidth(px(200))
        self.header = layout.Node(self)
        self.scroll = layout.ScrollArea("arrangementTracksScrollable", self)
        self.scroll.bounded = False
        self.scroll.scrollbar.setDisplay(layout.Display.Off)
        self.widgets = []
        self.add = None

    def update(self):
        self.header.setHeight(g_state["timelineHeight"])
        container = self.scroll.container()
        container.removeAllChildren()
        height = g_state["zoom"].y
        self.widgets = [(TrackWidget(container, track, height), track) for track in listed_tracks()]
        self.add = TextButton(container)
        self.add.setWidthPercent(100)
        self.add.setHeight(px(35))
        self.add.setFlexGrow(1)

    def draw(self):
        super().draw()
        self.scroll.set_scroll_position(-layout.find("arrangementGrid").get_pan().y)
        height = g_state["zoom"].y
        for widget, track in self.widgets:
            widget.setHeight(height)
            try:
                result = widget.draw()
            except Exception:
                # A track destroyed since the last update.
                self.request_update()
                return
            if result.is_activated:
                operator.execute("select", entities=[track])
            if result.action in TRACK_ACTIONS:
                operator.execute(TRACK_ACTIONS[result.action], entity=track)
        if self.add is not None and self.add.draw("+", color=None):
            operator.execute("addSimulationTrack")


class ArrangementGrid(GridNavigation, layout.Panel):
    """The clips of the listed tracks, a row per track."""

    CaptureEvents = True
    UpdateOn = TRACK_EVENTS

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexGrow(1)
        self.timeline = tw.Timeline(self)
        self.timeline.setMaxHeight(px(25))
        self.timeline.setFlexGrow(1)
        self.timeline.setColor(tw.TimelineColor.kBackground, 0xFF333333)
        self.timeline.setColor(tw.TimelineColor.kVerticalLine, 0xFF404040)
        self.grid = grid = tw.Grid(self)
        grid.setFlexGrow(1)
        grid.setMouseHandlingEnabled(False)
        grid.setZoomMin(ImVec2(0.25, px(5)))
        grid.setZoomMax(ImVec2(px(40), px(75)))
        grid.setZoomSensitivity(ImVec2(0.015, 0.2))
        grid.setZoom(g_state["zoom"], g_state["pivot"])
        grid.setPan(g_state["pan"])
        for role, color in ((tw.GridColor.kRow, 0xFF444444), (tw.GridColor.kRowDark, 0xFF404040),
                            (tw.GridColor.kHorizontalLine, 0xFF333333), (tw.GridColor.kVerticalLine, 0xFF333333),
                            (tw.GridColor.kVerticalLineDark, 0xFF333333)):
            grid.setColor(role, color)
        self.first_draw = True
        self.tracks = []  # (track, label, row, clips)

    def on_window_event(self, event):
        if event.value != "PRESS" or not imgui.GetIO().KeyAlt:
            return False
        return self.start_navigation(event)

    def update(self):
        active = tm.scene.getCurrent()["activeClip"]
        self.tracks = []
        for row, track in enumerate(listed_tracks()):
            clips = [UiClip(str(clip), row, clip, clip == active) for clip in tm.scene.findMembers(track, tm.kAnyClip)]
            self.tracks.append((track, str(track), row, clips))

    def draw(self):
        super().draw()
        grid = self.grid
        if self.first_draw:
            self.first_draw = False
            size = grid.getSize()
            g_state["pivot"] = ImVec2(size.x / 2, size.y / 2)
            self.request_update()
            return
        grid.draw()
        pan, zoom = grid.getPan(), grid.getZoom()
        if math.isnan(pan.x) or math.isnan(pan.y):
            self.request_update()
            return
        frame = tm.scene.getCurrentIndex() if tm.getMode() == tm.kLiveMode else host.getAbsoluteFrame()
        self.draw_timeline(pan, zoom, frame)
        height = grid.getComputedHeight()
        grid.setPanMin(ImVec2(0, -height + g_state["timelineHeight"]))
        grid.setPanMax(ImVec2(0, height))
        drawlist = grid.getDrawList()
        top_left, bottom_right = grid.getTopLeft(), grid.getBottomRight()
        drawlist.PushClipRect(top_left, bottom_right, True)
        try:
            self.draw_clips(drawlist, t.Rect2D(top_left, bottom_right), pan, zoom)
            x = top_left.x + pan.x + frame * zoom.x
            drawlist.AddLine(ImVec2(x, top_left.y), ImVec2(x, bottom_right.y), 0xFFFFFFFF, 2)
        finally:
            drawlist.PopClipRect()
        drawlist.AddRect(self.getTopLeft(), self.getBottomRight(), 0xFF111111)
        g_state["pan_changed"] = abs(pan.x - g_state["pan"].x) > 0.001
        g_state["pan"], g_state["zoom"] = pan, zoom

    def draw_timeline(self, pan, zoom, frame):
        self.timeline.setPan(pan)
        self.timeline.setZoom(zoom)
        self.timeline.setPlaybackRange(*playback_range())
        self.timeline.setCurrentFrame(frame)
        self.timeline.draw()

    def draw_clips(self, drawlist, bbox, pan, zoom):
        band = RubberBand()
        for track, _label, _row, clips in self.tracks:
            if not tm.registry.valid(track):
                continue
            for uiclip in clips:
                animated = tm.registry.isA(uiclip.entity, tm.kAnimationClip)
                module = animation_clip_widget if animated else simulation_clip_widget
                try:
                    state = module.draw(drawlist, uiclip, bbox, pan, zoom, band)
                except Exception:
                    # A clip removed since the last update.
                    self.request_update()
                    break
                if state.is_activated:
                    operator.execute("select", entities=[uiclip.entity])
