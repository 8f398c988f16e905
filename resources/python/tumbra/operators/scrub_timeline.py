"""Scrubbing time by dragging with the left button while the key is held."""

import imgui
import tumbrac as tm

from tumbra import operator
from tumbra.operator import Operator
from tumbra.operators import registrar
from tumbra.operators.entities import scene_of
from tumbra.operators.transport import app

host = tm.host.getInterface()

# The lowest frame of the index and simulation scrubs.
FIRST_SIMULATED = 4


class ScrubTimeline(Operator):
    name = "scrubTimeline"
    label = "Scrub Timeline"
    icon = "Offset"
    panel = "viewport"
    is_undoable = True
    priority = 2
    # Drawn for its cursor, over a window that keeps the mouse from the widgets.
    is_drawable = True
    is_capturing_mouse = True
    resumes = True

    def get_frame(self):
        return host.getAbsoluteFrame()

    def set_frame(self, frame):
        host.setAbsoluteFrame(frame)

    def bounds(self):
        return app().minFrame, app().maxFrame

    def execute(self, context):
        self.enter = self.press = self.exit = self.get_frame()
        state = app()
        # A range of one frame scrubs a frame per display width.
        span = max(1, state.endFrame - state.startFrame)
        self.pixels_per_frame = imgui.GetIO().DisplaySize.x / span
        self.was_playing = state.isPlaying
        if self.was_playing:
            host.pause()
        return self.RunningModal

    def modal(self, context, event):
        if event.type == "LEFTMOUSE" and event.value == "PRESS":
            self.is_pressed = True
            self.on_press(context, event)
        elif event.type == "LEFTMOUSE" and event.value == "RELEASE":
            self.is_pressed = False
            self.press = self.get_frame()
            self.on_release(context, event)
        elif event.type == "MOUSEMOVE" and imgui.IsMouseDragging(0, 0):
            self.on_drag(context, event)
        return self.RunningModal

    def on_drag(self, context, event):
        moved = imgui.GetMouseDragDelta(0, 0).x
        lowest, highest = self.bounds()
        frame = max(lowest, self.press + int(moved / self.pixels_per_frame))
        if highest is not None:
            frame = min(highest, frame)
        if frame != self.get_frame():
            self.set_frame(frame)

    @classmethod
    def draw(cls, node):
        imgui.SetMouseCursor(imgui.ImGuiMouseCursor_ResizeEW)

    def on_finished(self, context):
        if self.resumes and self.was_playing and not app().isPlaying:
            host.play()
        self.exit = self.get_frame()

    def undo(self):
        self.set_frame(self.enter)

    def redo(self):
        self.set_frame(self.exit)


class ScrubCurrentIndex(ScrubTimeline):
    name = "scrubCurrentIndex"
    label = "Scrub Current Index"
    icon = "Clock"
    panel = None
    priority = 1
    is_drawable = False
    is_capturing_mouse = False
    resumes = False

    def frames(self):
        return tm.fn.Scene(scene_of(self.context))

    def get_frame(self):
        return self.frames().getCurrentIndex()

    def set_frame(self, frame):
        operator.immediate_execute("setCurrentIndex", frame)

    def bounds(self):
        return FIRST_SIMULATED, self.frames().getSimulationFrame()

    def on_press(self, context, event):
        tm.registry.ctx("LiveManipulator").isScrubbing = True
        return self.Passthrough

    def on_release(self, context, event):
        tm.registry.ctx("LiveManipulator").isScrubbing = False
        return self.Finished

    def undo(self):
        super().undo()
        self.frames().setCurrentIndex(self.enter)


class ScrubSimulation(ScrubCurrentIndex):
    name = "scrubSimulation"
    label = "Scrub Simulation"

    def get_frame(self):
        return self.frames().getSimulationFrameTarget()

    def set_frame(self, frame):
        operator.immediate_execute("setSimulationTarget", frame)

    def bounds(self):
        return FIRST_SIMULATED, None


register, unregister = registrar(ScrubTimeline, ScrubCurrentIndex, ScrubSimulation)
