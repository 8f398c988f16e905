"""Profiling zones and frames: those of tumbrac.tracy when the library has
that submodule, else stand-ins that do nothing (this library has none)."""

import functools

try:
    from tumbrac.tracy import (
        is_enabled,
        program_name,
        thread_name,
        app_info,
        ColorType,
        frame_mark,
        frame_mark_start,
        frame_mark_end,
        message,
        _ScopedZone,
        c,
    )
except ImportError:

    def is_enabled():
        return False

    def program_name(*args, **kwargs):
        pass

    def thread_name(*args, **kwargs):
        pass

    def app_info(*args, **kwargs):
        pass

    def frame_mark(*args, **kwargs):
        pass

    def frame_mark_start(*args, **kwargs):
        return 0

    def frame_mark_end(*args, **kwargs):
        pass

    def message(*args, **kwargs):
        pass

    class _Zeros:
        """Every attribute is 0."""

        def __getattr__(self, name):
            return 0

    ColorType = _Zeros()
    c = _Zeros()

    class _ScopedZone:
        def __init__(self, name="", color=0, depth=1, active=True, source="", filename="", line=0):
            pass

        def __enter__(self):
            return self

        def __exit__(self, *exc_info):
            return False


def ScopedZoneDecorator(name="", color=0, depth=1, active=True, class_name=""):
    """Wraps each call in a zone named after the function while profiling is
    enabled; returns the function unchanged otherwise."""

    def decorate(func):
        if not is_enabled():
            return func
        label = name or func.__name__
        if class_name:
            label = class_name + ":" + label
        code = func.__code__

        @functools.wraps(func)
        def wrapper(*args, **kwargs):
            with _ScopedZone(label, color, depth, active, func.__qualname__, code.co_filename, code.co_firstlineno):
                return func(*args, **kwargs)

        return wrapper

    return decorate


zone = ScopedZoneDecorator


def ScopedFrameDecorator(name):
    """Brackets each call with a frame mark while profiling is enabled;
    returns the function unchanged otherwise."""

    def decorate(func):
        if not is_enabled():
            return func

        @functools.wraps(func)
        def wrapper(*args, **kwargs):
            frame = frame_mark_start(name)
            try:
                return func(*args, **kwargs)
            finally:
                frame_mark_end(frame)

        return wrapper

    return decorate


class ScopedFrame:
    """Brackets a block with a frame mark while profiling is enabled."""

    def __init__(self, name):
        self.name = name
        self.frame = None

    def __enter__(self):
        if is_enabled():
            self.frame = frame_mark_start(self.name)
        return self

    def __exit__(self, *exc_info):
        if self.frame is not None:
            frame_mark_end(self.frame)
        return False
