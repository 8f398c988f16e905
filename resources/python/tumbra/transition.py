"""Time-based animation of interface values (fades, slides, colour changes),
with easing functions and chains of steps.

Each `advance(dt)` moves an animation on by `dt` seconds, or by Dear ImGui's
frame time when `dt` is 0.
"""

import collections
import math

import imgui
import tumbrac as tm

Step = collections.namedtuple("Step", ["target", "duration", "easing"])

# Named transitions of `get`, kept across reloads of the calling modules.
g_transitions = {}


def linear(t):
    return t


def ease_in(t):
    return t * t


def ease_out(t):
    return 1.0 - (1.0 - t) * (1.0 - t)


def ease_in_cubic(t):
    return t * t * t


def ease_out_cubic(t):
    return 1.0 - (1.0 - t) ** 3


def ease_in_out(t):
    if t < 0.5:
        return 2.0 * t * t
    return 1.0 - (2.0 - 2.0 * t) ** 2 / 2.0


def ease_out_expo(t):
    """0.993 at t = 1: the value snaps to the target when the time is up."""
    return 1.0 - math.exp(-5.0 * t)


def frame_time(dt):
    return dt if dt else imgui.GetIO().DeltaTime


def lerp(origin, target, t):
    return origin + (target - origin) * t


def lerp_color(origin, target, t):
    """Packed 32-bit colours, each 8-bit channel by itself, rounded half up."""
    packed = 0
    for shift in (0, 8, 16, 24):
        start, end = (origin >> shift) & 0xFF, (target >> shift) & 0xFF
        packed |= int(start + (end - start) * t + 0.5) << shift
    return packed


def lerp_vector(origin, target, t):
    return tm.types.Vector(lerp(origin.x, target.x, t), lerp(origin.y, target.y, t), lerp(origin.z, target.z, t))


class Animation:
    """What transitions and chains share: a value, whether it runs, and whether
    it finished in the last advance. Subclasses set `_value`, `_active` and
    `_timeout` and define `start` and `reset`."""

    @property
    def value(self):
        return self._value

    @property
    def active(self):
        return self._active

    def restart(self):
        self.reset()
        self.start()

    def stop(self):
        self._active = False

    def timeout(self):
        """Whether the animation finished in the last advance."""
        return self._timeout


class Transition(Animation):
    """Animates from an origin to a target over `duration` seconds (positive)."""

    interpolate = staticmethod(lerp)
    # Whether an advance while inactive leaves the time-out flag as it was.
    keeps_timeout_while_inactive = False

    def __init__(self, value, duration=0.3, easing=None):
        self._origin = value
        self._value = value
        self._target = value
        self._duration = duration
        self._easing = easing or ease_out
        self._elapsed = 0.0
        self._active = False
        self._timeout = False

    @property
    def origin(self):
        return self._origin

    @property
    def target(self):
        return self._target

    @target.setter
    def target(self, target):
        """A new target restarts the time from the current value; it does not activate."""
        if target == self._target:
            return
        self._origin = self._value
        self._target = target
        self._elapsed = 0.0

    def reset(self):
        self._value = self._origin
        self._elapsed = 0.0
        self._timeout = False

    def set(self, value):
        self._value = self._target = self._origin = value
        self._active = False

    def start(self):
        self._active = True

    def cancel(self):
        if self._active:
            self._target = self._origin = self._value
            self._active = False

    def advance(self, dt=0.0):
        """True while it animated."""
        if not self._active:
            if not self.keeps_timeout_while_inactive:
                self._timeout = False
            return False
        self._timeout = False
        self._elapsed += frame_time(dt)
        t = min(self._elapsed / self._duration, 1.0)
        self._value = self.interpolate(self._origin, self._target, self._easing(t))
        if self._elapsed >= self._duration:
            self._value = self._target
            self._active = False
            self._timeout = True
        return True


class ColorTransition(Transition):
    """A transition of packed 32-bit colours."""

    interpolate = staticmethod(lerp_color)
    keeps_timeout_while_inactive = True


class VectorTransition(Transition):
    """A transition of `tumbrac.types.Vector`, per axis."""

    interpolate = staticmethod(lerp_vector)
    keeps_timeout_while_inactive = True


class Chain(Animation):
    """A sequence of steps from an initial value, optionally looping."""

    def __init__(self, value, easing=None):
        self._initial = value
        self._value = value
        self._origin = value
        self._easing = easing or ease_out
        self._steps = []
        self._index = 0
        self._elapsed = 0.0  # s into the current step
        self._active = False
        self._timeout = False
        self._looping = False
        self._loop_delay = 0.0
        self._delay_left = 0.0

    @property
    def target(self):
        return self._steps[-1].target if self._steps else self._initial

    def to(self, target, duration=0.3, easing=None):
        self._steps.append(Step(target, max(duration, 0.0), easing or self._easing))
        return self

    def loop(self, delay=0.0):
        """Repeats the chain, pausing `delay` seconds between rounds."""
        self._looping = True
        self._loop_delay = max(delay, 0.0)
        return self

    def start(self):
        if not self._steps:
            return
        self._timeout = False
        self._delay_left = 0.0
        self._begin_round(self._value)
        self._active = True

    def cancel(self):
        if self._active:
            self._active = False
            self._delay_left = 0.0

    def reset(self):
        self._value = self._initial
        self._begin_round(self._initial)
        self._delay_left = 0.0
        self._active = False
        self._timeout = False

    def advance(self, dt=0.0):
        self._timeout = False
        if not self._active:
            return False
        if not self._steps:
            self._active = False
            return False
        if self._looping and self._loop_delay == 0.0 and all(step.duration == 0.0 for step in self._steps):
            # Every round would take no time: the loop below would never end.
            raise ValueError("A looping chain needs a step of positive duration or a positive loop delay")
        remaining = frame_time(dt)
        while self._active:
            if self._delay_left > 0.0:
                used = min(self._delay_left, remaining)
                self._delay_left -= used
                remaining -= used
                if self._delay_left > 0.0:
                    break
                self._value = self._initial
                self._begin_round(self._initial)
                if remaining <= 0.0:
                    break
            step = self._steps[self._index]
            left = step.duration - self._elapsed
            if step.duration > 0.0 and remaining < left:
                self._elapsed += remaining
                self._value = lerp(self._origin, step.target, step.easing(self._elapsed / step.duration))
                break
            remaining -= max(left, 0.0)
            self._value = step.target
            self._complete_step()
        return True

    def _begin_round(self, origin):
        self._index = 0
        self._elapsed = 0.0
        self._origin = origin

    def _complete_step(self):
        self._index += 1
        self._elapsed = 0.0
        self._origin = self._value
        if self._index < len(self._steps):
            return
        self._timeout = True
        if not self._looping:
            self._active = False
        elif self._loop_delay > 0.0:
            self._index = 0
            self._delay_left = self._loop_delay
        else:
            self._value = self._initial
            self._begin_round(self._initial)


def get(name, default=0.0, duration=0.3, easing=None):
    """The named transition, made on first request."""
    if name not in g_transitions:
        g_transitions[name] = Transition(default, duration, easing)
    return g_transitions[name]


def chain(value, **kwargs):
    return Chain(value, **kwargs)
