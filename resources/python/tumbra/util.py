"""Small utilities of the script package: time-outs, colours, remapping,
registration of operator and gizmo modules, timing, call-once, a caching
entity proxy, logging levels and the method-override decorator."""

import contextlib
import functools
import importlib
import inspect
import logging
import os
import random
import re
import sys
import tempfile
import time
import trace

import imgui
import tumbrac as tm

import shared
from tumbra import _, disk

log = logging.getLogger(__name__)

# Module-and-function paths of the call_once functions that have run.
g_call_once_cache = set()
# (packed colour, amount) to the packed colour with its brightness lowered by amount.
g_color_cache = {}
g_index_to_color_cache = {}
# Whether the process draws an interface; set by the first draw().
g_has_gui = False


def has_gui():
    return g_has_gui


def set_has_gui(has=True):
    global g_has_gui
    g_has_gui = has


def get_tempdir():
    return tempfile.gettempdir()


def timeout(key):
    """True at most once per second per key; the first call only starts the clock."""
    name = "util.timeout." + key
    now = time.perf_counter()
    if name not in _:
        _[name] = now
        return False
    if now - _[name] > 1.0:
        _[name] = now
        return True
    return False


def camel_to_title(text):
    """A space before each upper-case letter that follows a lower-case one, and
    the first letter upper-cased: "markersRefit" gives "Markers Refit"."""
    spaced = re.sub(r"(?<=[a-z])([A-Z])", r" \1", text)
    return spaced[:1].upper() + spaced[1:]


nice_name = camel_to_title


def hex_to_imvec4(value):
    """0xRRGGBB to an opaque Dear ImGui colour."""
    return imgui.ImVec4(((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, 1.0)


def random_color():
    """A pastel colour in the first 250 degrees of hue."""
    return tm.types.Color.fromHsv(250.0 * random.random(), 0.7, 0.7)


def index_to_color(index):
    if index not in g_index_to_color_cache:
        g_index_to_color_cache[index] = tm.types.Color.fromHsv((index * 100) % 255, 0.7, 0.7)
    return g_index_to_color_cache[index]


def darken(color, amount=0.5):
    """The packed colour with its HSV value lowered by `amount`; alpha is kept."""
    key = (color, amount)
    if key not in g_color_cache:
        rgba = tm.types.Color.fromHex(color)
        hsv = rgba.toHsv()
        hsv.value -= amount
        darker = tm.types.Color.fromHsv(hsv)
        darker.a = rgba.a
        g_color_cache[key] = darker.toHex()
    return g_color_cache[key]


def lighten(color, amount=0.5):
    """The packed colour with its HSV value raised by `amount`; alpha is kept."""
    return darken(color, -amount)


def rgbai(r, g, b, a):
    """Packed 0xAABBGGRR from 8-bit channels."""
    return (a << 24) | (b << 16) | (g << 8) | r


def rgbi(r, g, b):
    return rgbai(r, g, b, 255)


def fit(value, old_min, old_max, new_min, new_max):
    """Linear remapping, not clamped."""
    return (value - old_min) / (old_max - old_min) * (new_max - new_min) + new_min


def module_paths(package):
    """Paths, relative to their root with "/", of the package's files in the
    TUMBRA_PYTHON_PATH folders and of every compiled-in file."""
    paths = set()
    for folder in os.environ.get("TUMBRA_PYTHON_PATH", "").split(os.pathsep):
        if not folder:
            continue
        for directory, _folders, files in os.walk(os.path.join(folder, *package.split("."))):
            for fname in files:
                paths.add(os.path.relpath(os.path.join(directory, fname), folder).replace(os.sep, "/"))
    paths.update(tm.resources.ls())
    return sorted(paths)


def register_all(package="tumbra.operators"):
    """Imports every module of the package and its subpackages, and calls the
    `register` of those that have one."""
    for path in module_paths(package):
        if not (path.startswith("tumbra/") and path.endswith(".py")):
            continue
        name = path[: -len(".py")].replace("/", ".")
        name = name[: -len(".__init__")] if name.endswith(".__init__") else name
        parent, _dot, child = name.rpartition(".")
        if not parent.startswith(package):
            continue
        module = importlib.import_module("." + child, parent)
        if hasattr(module, "register"):
            log.debug("Registering %s.%s", parent, child)
            module.register()


def unregister_all():
    pass


def monitor_timing(func):
    """Keeps the duration of each call, ms, in the interface statistics."""
    key = func.__module__ + "." + func.__name__

    @functools.wraps(func)
    def wrapper(*args, **kwargs):
        start = time.perf_counter()
        try:
            return func(*args, **kwargs)
        finally:
            shared.Stats.layout_draw[key] = (time.perf_counter() - start) * 1000.0

    return wrapper


class Timing:
    """What `timing` measured: `duration`, ms, set on leaving."""

    def __init__(self):
        self.duration = 0.0
        self.count = 0
        self.max = 0.0
        self.min = 0xFFFFFF


@contextlib.contextmanager
def timing(name="timing", verbose=False):
    record = Timing()
    start = time.perf_counter()
    try:
        yield record
    finally:
        record.duration = (time.perf_counter() - start) * 1000.0
        if verbose:
            log.debug("%s in %.2fms", name, record.duration)


def with_timing(func):
    """Logs the duration of each call at warning level."""

    @functools.wraps(func)
    def wrapper(*args, **kwargs):
        with timing() as record:
            result = func(*args, **kwargs)
        log.warning("%s: %.2f ms", func.__name__, record.duration)
        return result

    return wrapper


def call_once_key(func):
    assert callable(func), "%s must be a function" % func
    return func.__module__ + "." + func.__name__


def call_once(func):
    """The first call runs `func`; later calls return None without running it."""
    key = call_once_key(func)

    @functools.wraps(func)
    def wrapper(*args, **kwargs):
        if key in g_call_once_cache:
            return None
        g_call_once_cache.add(key)
        return func(*args, **kwargs)

    return wrapper


def been_called(func):
    return call_once_key(func) in g_call_once_cache


def unset_called(func):
    """Forgets that a call-once function ran, so that it runs again; KeyError if it never ran."""
    g_call_once_cache.remove(call_once_key(func))


def trace_this(func, fname):
    """Runs `func` under the line tracer, standard output and error going to the file."""
    streams = sys.stdout, sys.stderr
    with open(fname, "w", encoding="utf-8") as out:
        sys.stdout = sys.stderr = out
        try:
            return trace.Trace(count=False, trace=True).runfunc(func)
        finally:
            sys.stdout, sys.stderr = streams


def channel(value):
    return min(max(int(value), 0), 0xFF)


class col(int):
    """A packed 0xAABBGGRR colour. Multiplying it (on the right) and dividing it
    scale red, green and blue and keep alpha; meant for factors from 0 to 1."""

    def to_rgba(self):
        """The 8-bit channels red, green, blue, alpha."""
        return self & 0xFF, (self >> 8) & 0xFF, (self >> 16) & 0xFF, (self >> 24) & 0xFF

    def to_hex(self):
        return "0x%08X" % self

    def __mul__(self, factor):
        r, g, b, a = self.to_rgba()
        return col(rgbai(channel(r * factor), channel(g * factor), channel(b * factor), a))

    def __truediv__(self, divisor):
        return self * (1.0 / divisor)

    __floordiv__ = __truediv__

    def mix(self, other, t):
        """All four channels interpolated from this colour to `other`."""
        pairs = zip(self.to_rgba(), col(other).to_rgba())
        return col(rgbai(*(channel(a + (b - a) * t) for a, b in pairs)))


_CORE_LEVELS = {
    logging.DEBUG: tm.logging.kDebug,
    logging.INFO: tm.logging.kInfo,
    logging.WARNING: tm.logging.kWarning,
    logging.ERROR: tm.logging.kError,
    logging.CRITICAL: tm.logging.kCritical,
}


def python_to_core_level(level):
    return _CORE_LEVELS.get(level, tm.logging.kInfo)


class CachedEntity:
    """Reads each property of an entity once and collects writes until `commit()`."""

    def __init__(self, entity):
        self._entity = entity
        self._values = {}
        self._pending = {}
        self._tooltips = {}

    @property
    def entity(self):
        return self._entity

    def __getitem__(self, prop):
        if prop not in self._values:
            self._values[prop] = self._entity[prop]
        return self._values[prop]

    def __setitem__(self, prop, value):
        self._values[prop] = value
        self._pending[prop] = value

    def commit(self):
        for prop, value in self._pending.items():
            self._entity[prop] = value
        self._pending.clear()

    def dirty(self):
        return bool(self._pending)

    def tooltip(self, prop):
        """The property's help text from its archetype's schema, or the empty string."""
        if prop not in self._tooltips:
            schema = disk.archetypes.get(tm.registry.archetypeName(self._entity), {})
            self._tooltips[prop] = schema.get("properties", {}).get(prop, {}).get("help", "")
        return self._tooltips[prop]


class _Override:
    """Holds a method until its class is made, then checks that a base class has it."""

    def __init__(self, method):
        self.method = method

    def __set_name__(self, owner, name):
        bases = owner.__mro__[1:]
        overridden = next((base.__dict__[name] for base in bases if name in base.__dict__), None)
        if overridden is None:
            raise TypeError("%s.%s overrides no method of a base class" % (owner.__qualname__, name))
        method = getattr(self.method, "__func__", self.method)
        if inspect.isfunction(method) and method.__doc__ is None:
            method.__doc__ = overridden.__doc__
        setattr(owner, name, self.method)


def override(method):
    """Marks a method as overriding one of a base class; making the class fails
    when no base class has a member of that name. The method inherits the
    base's docstring when it has none of its own."""
    return _Override(method)
