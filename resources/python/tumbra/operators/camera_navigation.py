"""Navigating the active camera: tumble, track and dolly by dragging, and the wheel."""

import math

import imgui
import tumbrac as tm

from tumbra.operator import Operator, ScalarOption
from tumbra.operators import registrar
from tumbra.operators.active_camera import active_camera

Vector = tm.types.Vector
Quaternion = tm.types.Quaternion
BUTTONS = ("LEFTMOUSE", "MIDDLEMOUSE", "RIGHTMOUSE")
# Views of the default cameras that only track and dolly.
FIXED_VIEWS = ("front", "left", "right", "top", "bottom")
SHORTEST = 0.01


def drag_delta():
    """The movement of the first button that moved since the last step; every button's
    drag is then measured afresh."""
    moved = (0.0, 0.0)
    for button in range(3):
        delta = imgui.GetMouseDragDelta(button, 0)
        if delta.x or delta.y:
            moved = (delta.x, delta.y)
            break
    for button in range(3):
        imgui.ResetMouseDragDelta(button)
    return moved


def step_distance(distance, amount):
    """The distance moved by `amount` steps, slower close in; at least the shortest."""
    return max(SHORTEST, distance + math.sqrt(max(SHORTEST, distance)) * amount)


def ease_option():
    return ScalarOption("easeFactor", 0.4, min=0.0, max=1.0)


class CameraDrag(Operator):
    """Moves the active camera by each drag step; a mouse button's release finishes."""

    is_internal = True
    is_global = True
    drag_threshold = 0
    options = []

    def refused(self, camera):
        return False

    def execute(self, context):
        camera = active_camera(context)
        if camera is None or self.refused(camera):
            return self.Cancelled
        self.camera = camera
        self.sensitivity = self.parse_options()["sensitivity"]
        return self.RunningModal

    def modal(self, context, event):
        if event.type in BUTTONS and event.value == "RELEASE":
            return self.Finished
        return super().modal(context, event)

    def on_press(self, context, event):
        return self.RunningModal

    def on_drag_begin(self, context, event):
        self.move(*drag_delta())

    def on_drag(self, context, event):
        self.move(*drag_delta())


class CameraTumble(CameraDrag):
    name = "cameraTumble"
    label = "Camera Tumble"
    icon = "MouseLeft"
    options = [ScalarOption("sensitivity", 0.005, min=0.001, max=0.05), ease_option()]

    def refused(self, camera):
        return tm.scene.isDefault(camera) and str(camera) in FIXED_VIEWS

    def move(self, dx, dy):
        self.camera["yaw"] = self.camera["yaw"] - self.sensitivity * dx
        self.camera["pitch"] = self.camera["pitch"] - self.sensitivity * dy


def orientation(camera):
    roll = Quaternion.rotation(camera["roll"], Vector(0, 0, 1))
    yaw = Quaternion.rotation(camera["yaw"], Vector(0, 1, 0))
    pitch = Quaternion.rotation(camera["pitch"], Vector(1, 0, 0))
    return roll * yaw * pitch


class CameraTrack(CameraDrag):
    name = "cameraTrack"
    label = "Camera Track"
    icon = "MouseMiddle"
    options = [ScalarOption("sensitivity", 0.01, min=0.005, max=0.1), ease_option()]

    def move(self, dx, dy):
        camera = self.camera
        if camera["orthographic"]:
            # Pixels of the viewport times its zoom.
            delta = Vector(-dx, dy, 0) * camera["zoom"]
        else:
            delta = Vector(-dx, dy, 0) * (math.sqrt(max(SHORTEST, camera["distance"] * 0.1)) * self.sensitivity)
        camera["position"] = camera["position"] + orientation(camera).transformVector(delta)


class CameraDolly(CameraDrag):
    name = "cameraDolly"
    label = "Camera Dolly"
    icon = "MouseRight"
    options = [ScalarOption("sensitivity", 0.015, min=0.01, max=0.1), ease_option()]

    def move(self, dx, dy):
        camera = self.camera
        if camera["orthographic"]:
            zoom = camera["zoom"]
            camera["zoom"] = max(SHORTEST, zoom + zoom * -dx * self.sensitivity * 0.25)
        else:
            camera["distance"] = step_distance(camera["distance"], -dx * self.sensitivity)


class CameraWheelUp(Operator):
    name = "cameraWheelUp"
    label = "Camera Wheel Up"
    icon = "MouseScroll"
    is_internal = True
    direction = -1
    options = [ScalarOption("sensitivity", 1.0, min=0.1, max=10.0)]

    def execute(self, context):
        camera = active_camera(context)
        if camera is None:
            return self.Cancelled
        sensitivity = self.parse_options()["sensitivity"]
        camera["distance"] = step_distance(camera["distance"], self.direction * sensitivity * sensitivity)
        return self.Finished


class CameraWheelDown(CameraWheelUp):
    name = "cameraWheelDown"
    label = "Camera Wheel Down"
    direction = 1
    options = [ScalarOption("sensitivity", 1.0, min=0.1, max=10.0)]


register, unregister = registrar(CameraTumble, CameraTrack, CameraDolly, CameraWheelUp, CameraWheelDown)
