"""Gestures over the widget frames of `widget_frames`: frames with Shift or Alt held, Dear
ImGui keys held and characters typed; left-button drags over several frames; pictures drawn
with the pointer away. `screen` gives a fresh `Screen` for a test."""

import imgui
import imgui_input
import pytest
import widget_frames
from widget_frames import AWAY

# KeysDown slots for Dear ImGui's keys that the host has not mapped (it maps them at its first key event).
SPARE_KEYS = 400


def key_index(io, name):
    """The KeysDown slot of the Dear ImGui key `name` ("Enter"), mapping it when unmapped."""
    key = getattr(imgui, "ImGuiKey_" + name)
    if io.KeyMap[key] < 0:
        io.KeyMap[key] = SPARE_KEYS + key
    return io.KeyMap[key]


def rgb(packed):
    """The (r, g, b) of a packed 0xAABBGGRR colour."""
    return packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF


class Screen(widget_frames.Frames):
    def frame(self, draw=lambda: None, wheel=0.0, shift=False, alt=False, keys=(), text=""):
        """One frame with the modifiers, `keys` (Dear ImGui key names) held and `text` typed."""
        self.io.KeyShift, self.io.KeyAlt = shift, alt
        held = {key_index(self.io, key) for key in keys}
        for index in range(len(self.io.KeysDown)):
            self.io.KeysDown[index] = index in held
        for character in text:
            self.io.AddInputCharacter(ord(character))
        return super().frame(draw, wheel)

    def at(self, position, draw=lambda: None, **modifiers):
        """A frame with the pointer moved to `position`."""
        self.position = position
        imgui_input.move_to(self.io, *position)
        return self.frame(draw, **modifiers)

    def drag(self, draw, start, end, steps=4, **modifiers):
        """Hovers `start`, presses, moves to `end` in `steps` frames and releases there: each
        frame's result."""
        results = [self.at(start, draw, **modifiers)]
        imgui_input.press(self.io, 0, *start)
        results.append(self.frame(draw, **modifiers))
        for step in range(1, steps + 1):
            t = step / steps
            results.append(self.at((start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t), draw,
                                   **modifiers))
        imgui_input.release(self.io, 0)
        results.append(self.frame(draw, **modifiers))
        return results

    def tap(self, draw, position):
        """Hover, press and release without moving: each frame's result."""
        results = [self.at(position, draw)]
        imgui_input.press(self.io, 0, *position)
        results.append(self.frame(draw))
        imgui_input.release(self.io, 0)
        results.append(self.frame(draw))
        return results

    def picture(self, name, draw):
        """A frame drawn with the pointer away, read back (widgets/<name>.png)."""
        self.at(AWAY, draw)
        return self.pixels(name)


@pytest.fixture
def screen(surface, imgui_io):
    made = Screen(surface)
    made.frame()
    yield made
    made.io.KeyShift = made.io.KeyAlt = False
    for index in range(len(made.io.KeysDown)):
        made.io.KeysDown[index] = False
