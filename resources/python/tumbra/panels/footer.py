"""The strip across the bottom: the animation and simulation timelines, the
transport bar and the status bar. Scrubbing runs the time operators."""

import dataclasses

import imgui
import tumbrac as tm
from imgui import ImVec2
from tumbrac import widgets

from shared import px
from tumbra import icons, layout, operator, options, transition
from tumbra.widgets import range_slider_bar

TimelineColor = widgets.TimelineColor
Change = tm.UiChange

SIMULATION_FILL = 0x6611AA11
SIMULATION_PAUSED_FILL = 0xBB222222
TARGET_LINE = 0xFF4499EE
SMALLEST_INDEX = 4
SMALLEST_SPAN = 5


def app_state():
    return tm.registry.ctx("ApplicationStateComponent")


def shown(node):
    return node.getDisplay() != tm.layout.Display.Off


def frame_slider(parent):
    slider = widgets.SliderInteger(parent, "")
    slider.setMinWidth(px(40))
    return slider


def timeline(parent, name):
    made = widgets.Timeline(parent)
    made.setName(name)
    made.setFlexGrow(1)
    return made


class Timeline(layout.Panel):
    """The animation timeline over the edited playback range and the solver's
    simulation timeline, with their frame numbers and toggles."""

    def __init__(self, name, parent, transport=None):
        super().__init__(name, parent)
        self.setName("timelineRoot")
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.setFlexGrow(1)
        self.setGap(px(5))
        self.transport = transport
        self.current_frame = frame_slider(self)
        self.animation = timeline(self, "animationTimeline")
        self.animation.setColor(TimelineColor.kBackground, 0xFF222222)
        self.simulation = timeline(self, "simulationTimeline")
        self.simulation_toggle = widgets.CheckButton(self, icons.LeftArrow)
        self.paused = widgets.CheckButton(self, icons.Pause)
        self.simulation_frame = frame_slider(self)
        self.collapsed = False
        for key, node in (("showAnimationTimeline", self.animation), ("showSimulationTimeline", self.simulation)):
            if not options.read(key):
                node.hide()
        if options.read("collapseSimulationTimeline"):
            self.toggle_collapsed()

    def update(self):
        if shown(self.animation):
            self.simulation_toggle.show()
        else:
            self.simulation_toggle.hide()

    def draw(self):
        scene = tm.scene.getCurrent()
        enabled = bool(scene["solverEnabled"])
        if shown(self.animation):
            self.draw_animation()
        if self.collapsed:
            self.simulation_frame.draw(scene["currentIndex"])
        else:
            self.simulation.setColor(TimelineColor.kFill, SIMULATION_FILL if enabled else SIMULATION_PAUSED_FILL)
            self.draw_simulation(scene, enabled)
        if shown(self.simulation_toggle):
            if self.simulation_toggle.draw(not self.collapsed):
                self.toggle_collapsed()
            if self.simulation_toggle.isHovered():
                imgui.SetTooltip("Show/hide Simulation Timeline")
        if self.paused.draw(not enabled):
            # The option "name" goes by position: execute's own first parameter is called so.
            operator.execute("setAttr", "solverEnabled", value=not enabled, type=tm.kBoolean, entities=[scene])
        if self.paused.isHovered():
            imgui.SetTooltip("Pause Simulation")

    def draw_animation(self):
        minimum, maximum = self.transport.get_current_range()[:2]
        maximum = max(maximum, minimum + 1)
        frame = tm.host.getInterface().getAbsoluteFrame()
        ruler = self.animation
        ruler.setPlaybackRange(minimum, maximum)
        ruler.setCurrentFrame(frame)
        zoom = ruler.getSize().x / (maximum - minimum)
        ruler.setZoom(ImVec2(zoom, 1))
        ruler.setPan(ImVec2(-minimum * zoom, 0))
        ruler.draw()
        hovered = min(max(ruler.getHoveredFrame(), minimum), maximum)
        if ruler.isHovered():
            imgui.SetTooltip("Frame %d" % hovered)
        if ruler.isActive() and hovered != frame:
            operator.execute("setCurrentFrame", frame=hovered, undoable=False)
        self.current_frame.draw(frame)
        if self.current_frame.isHovered():
            imgui.SetTooltip("Animation Frame")

    def draw_simulation(self, scene, enabled):
        index = scene["currentIndex"]
        solver = tm.fn.Scene(scene)
        simulated, target = solver.getSimulationFrame(), solver.getSimulationFrameTarget()
        span = max(SMALLEST_SPAN, tm.fn.Buffer(scene, tm.types.BufferType.kOutput).getSize())
        ruler = self.simulation
        ruler.setPlaybackRange(0, simulated)
        ruler.setCurrentFrame(index)
        zoom = ruler.getSize().x / span
        ruler.setZoom(ImVec2(zoom, 1))
        ruler.setPan(ImVec2(0, 0))
        ruler.draw()
        if target != index:
            top_left, bottom_right = ruler.getTopLeft(), ruler.getBottomRight()
            x = top_left.x + target * zoom
            ruler.getDrawList().AddLine(ImVec2(x, top_left.y), ImVec2(x, bottom_right.y), TARGET_LINE, px(2))
        shift = imgui.GetIO().KeyShift
        hovered = ruler.getHoveredFrame()
        if ruler.isHovered():
            imgui.SetTooltip(("Target %d (shift)" if shift else "Index %d") % hovered)
        if ruler.isActive() and enabled:
            frame = max(SMALLEST_INDEX, hovered)
            if shift:
                operator.execute("setSimulationTarget", index=frame, undoable=False)
            else:
                operator.execute("setCurrentIndex", index=min(frame, simulated), undoable=False)
        self.simulation_frame.draw(index)
        if self.simulation_frame.isHovered():
            imgui.SetTooltip("Simulation Frame")
        if ruler.isDeactivated():
            operator.execute("touchCurrentIndex")

    def toggle_collapsed(self):
        self.collapsed = not self.collapsed
        if self.collapsed:
            self.simulation.hide()
        else:
            self.simulation.show()
        options.write("collapseSimulationTimeline", self.collapsed)
        self.request_update()


@dataclasses.dataclass(frozen=True)
class TransportButton:
    icon: int
    operator: str
    keywords: tuple = ()


BUTTONS = {
    "rewind": TransportButton(icons.Rewind, "rewind"),
    "goto_end": TransportButton(icons.End, "gotoEnd"),
    "transfer": TransportButton(icons.KeyframeOrange, "transfer", (("keyframe", False),)),
    "transfer_keyframe": TransportButton(icons.KeyframeFilledOrange, "transfer", (("keyframe", True),)),
    "record": TransportButton(icons.Record, "playbackOptions"),
    "play": TransportButton(icons.Play, "togglePlay"),
    "step_back": TransportButton(icons.StepBackward, "seek", (("delta", -1),)),
    "step_forward": TransportButton(icons.StepForward, "seek", (("delta", 1),)),
}


class Buttons(layout.Panel):
    """The playback buttons, each running its operator."""

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        state = app_state()
        self.buttons = {}
        for key, spec in BUTTONS.items():
            icon = icons.Pause if key == "play" and state.isPlaying else spec.icon
            button = widgets.CheckButton(self, icon, 24)
            button.setHeight(px(25))
            self.buttons[key] = button

    def draw(self):
        state = app_state()
        checked = {"record": state.isRecording, "play": state.isPlaying}
        for key, button in self.buttons.items():
            if not button.draw(bool(checked.get(key, False))):
                continue
            spec = BUTTONS[key]
            keywords = dict(spec.keywords)
            if key == "record":
                keywords["record"] = not state.isRecording
            operator.execute(spec.operator, **keywords)


class Fps(layout.Panel):
    """The playback rate; a committed edit runs `playbackOptions`."""

    Background = 0xFF111111

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.slider = widgets.SliderInteger(self, "Fps")
        self.slider.setMinWidth(px(70))
        self.slider.setMinHeight(px(25))

    def draw(self):
        result = self.slider.draw(int(app_state().playbackRate))
        if result.edited:
            operator.execute("playbackOptions", playbackRate=int(result.value))


class Transport(layout.Panel):
    Background = 0xFF333333

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.setJustifyContent(tm.layout.Justify.SpaceBetween)
        self.setWidthPercent(100)
        self.setFlexGrow(1)
        self.setGap(px(4))
        left, centre, right = layout.Node(self), layout.Node(self), layout.Node(self)
        centre.setFlexGrow(1)
        centre.setFlexDirection(tm.layout.FlexDirection.Row)
        self.buttons = Buttons("transportButtons", left)
        self.slider = range_slider_bar.RangeSliderBar(centre, *tm.host.getInterface().getPlaybackRange())
        self.slider.setName("rangeSlider")
        self.fps = Fps("transport.range", right)

    def update(self):
        self.slider.update_slider(*tm.host.getInterface().getPlaybackRange())

    def draw(self):
        self.slider.draw()

    def get_range(self):
        return self.slider.get_range()

    def get_current_range(self):
        return self.slider.get_current_range()


class RateMeter:
    """Frames per second over the last SAMPLES frame times, refreshed every INTERVAL seconds."""

    SAMPLES = 100
    INTERVAL = 0.25

    def __init__(self):
        self.ring = [0.0] * self.SAMPLES
        self.position = 0
        self.total = 0.0
        self.count = 0
        self.since_refresh = 0.0
        self.rate = 0.0

    def update(self, dt):
        """True when the rate was refreshed."""
        if dt <= 0:
            return False
        self.total += dt - self.ring[self.position]
        self.ring[self.position] = dt
        self.position = (self.position + 1) % self.SAMPLES
        self.count = min(self.count + 1, self.SAMPLES)
        self.since_refresh += dt
        if self.since_refresh < self.INTERVAL:
            return False
        mean = self.total / self.count
        self.rate = 1.0 / mean if mean else 0.0
        self.since_refresh = 0.0
        return True


GREY = 0xFF444444
FADE_SECONDS = 1.0
KINDS = (
    (Change.Selection, "Selection", 0xFFAABBFF),
    (Change.Time, "Time", 0xFFAAFF33),
    (Change.Physics, "Physics", 0xFFFFBB33),
    (Change.State, "State", 0xFF33FFAA),
    (Change.Execution, "Execution", 0xFF33BBFF),
    (Change.Mode, "Mode", 0xFF5522AA),
    (Change.Undo, "Undo", 0xFF99FF44),
    (Change.Topology, "Topology", 0xFFDDAA33),
    (Change.RemovedUnremoved, "Removed/unremoved", 0xFF998822),
)


class InvalidationStrip(widgets.Widget):
    """One box per kind of interface change, flashing its colour on a change."""

    def __init__(self, parent):
        super().__init__(parent)
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.setPadding(px(5))
        self.setGap(px(5))
        counters = tm.registry.ctx("UiInvalidation")
        self.boxes = []
        for kind, label, color in KINDS:
            box = widgets.Rectangle(self)
            box.setWidth(px(10))
            box.setOverrideStrokeColor(0xFF666666)
            fade = transition.ColorTransition(GREY, FADE_SECONDS, transition.ease_in)
            self.boxes.append([kind, label, color, box, fade, counters.get(kind)])

    def draw(self):
        counters = tm.registry.ctx("UiInvalidation")
        dt = imgui.GetIO().DeltaTime
        for entry in self.boxes:
            kind, label, color, box, fade, seen = entry
            fade.advance(dt)
            if counters.get(kind) != seen:
                entry[5] = counters.get(kind)
                fade.set(color)
                fade.target = GREY
                fade.start()
            box.setOverrideFillColor(fade.value)
            box.draw()
            if box.isHovered():
                imgui.SetTooltip(label)

    def colors(self):
        return {label: fade.value for _kind, label, _color, _box, fade, _seen in self.boxes}


class Statusbar(widgets.Rectangle):
    """The help line of the current tooltip, the change strip and the frame rate."""

    def __init__(self, parent):
        super().__init__(parent)
        self.setOverrideFillColor(0xFF111111)
        self.setHeight(px(27))
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.setJustifyContent(tm.layout.Justify.SpaceBetween)
        self.setGap(px(10))
        self.setPadding(px(5))
        self.help = widgets.Text(self, "", 0xFFFFFFFF)
        self.help.setFlexGrow(1)
        self.strip = InvalidationStrip(self)
        self.rate = widgets.Text(self, "0 FPS", 0xFFFFFFFF)
        self.meter = RateMeter()

    def draw(self):
        super().draw()
        if self.meter.update(imgui.GetIO().DeltaTime):
            self.rate.setText("%.1f FPS" % self.meter.rate)
        self.rate.draw()
        self.strip.draw()
        tooltip = layout.get_tooltip().split("\n")[0]
        if tooltip:
            self.help.setText(tooltip)
            layout.clear_tooltip()
        self.help.draw()


class Footer(layout.Panel):
    Background = 0xFF333333
    UpdateOn = (Change.State,)

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexDirection(tm.layout.FlexDirection.Column)
        self.setGap(px(2))
        self.setPadding(px(4))
        self.timeline = Timeline("timeline", self)
        self.transport = Transport("transport", self)
        self.timeline.transport = self.transport
        self.statusbar = Statusbar(self)

    def draw(self):
        self.statusbar.draw()
