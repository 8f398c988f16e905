"""tumbra.util: time-outs, colours, remapping, registration, timing, call-once, the caching proxy, override."""

import io
import logging
import sys
import time

import imgui
import pytest
import shared
import tumbra
import tumbra.operators as catalogue
import tumbra_testing as probe
import tumbrac as tm
from tumbra import _, disk, operator, util

# (text, its title)
TITLES = [
    ("markersRefit", "Markers Refit"),
    ("drawCenterOfMasses", "Draw Center Of Masses"),
    ("scrubTimeline", "Scrub Timeline"),
    ("ssaoStrength", "Ssao Strength"),
    ("already Title", "Already Title"),
    ("HTTPServer", "HTTPServer"),
    ("x", "X"),
    ("", ""),
]


@pytest.mark.parametrize("text, title", TITLES)
def test_camel_to_title(text, title):
    assert util.camel_to_title(text) == title
    assert util.nice_name(text) == title


@pytest.fixture
def clock(monkeypatch):
    """The performance counter, set by the test."""
    now = [1000.0]
    monkeypatch.setattr(time, "perf_counter", lambda: now[0])
    return now


# (seconds since the first call, what each later call gives)
TIMEOUTS = [
    ([0.0, 0.5, 1.0], [False, False, False]),
    ([1.01, 1.5, 2.02], [True, False, True]),
    ([5.0, 5.0], [True, False]),
]


@pytest.mark.parametrize("times, answers", TIMEOUTS)
def test_a_timeout_is_due_at_most_once_a_second(clock, monkeypatch, times, answers):
    monkeypatch.delitem(_, "util.timeout.x", raising=False)
    assert util.timeout("x") is False  # starts the clock
    start = clock[0]
    got = []
    for after in times:
        clock[0] = start + after
        got.append(util.timeout("x"))
    assert got == answers
    assert util.timeout("y") is False  # every key has its own clock
    _.pop("util.timeout.y")


# (function, arguments, result)
NUMBERS = [
    (util.fit, (5, 0, 10, 100, 200), 150.0),
    (util.fit, (15, 0, 10, 0, 1), 1.5),
    (util.fit, (0, 10, 0, 0, 1), 1.0),
    (util.rgbai, (0x11, 0x22, 0x33, 0x44), 0x44332211),
    (util.rgbi, (255, 0, 0), 0xFF0000FF),
    (util.rgbi, (0, 0, 0), 0xFF000000),
]


@pytest.mark.parametrize("func, args, result", NUMBERS)
def test_numbers(func, args, result):
    assert func(*args) == result


# (expression on col(0x80402010), result)
COLS = [
    (lambda c: c * 0.5, 0x80201008),
    (lambda c: c / 2, 0x80201008),
    (lambda c: c // 4, 0x80100804),
    (lambda c: c * 0.0, 0x80000000),
    (lambda c: c * 10, 0x80FFFFA0),
    (lambda c: c.mix(0x00000000, 0.5), 0x40201008),
    (lambda c: c.mix(0xFFFFFFFF, 1.0), 0xFFFFFFFF),
    (lambda c: c.mix(0xFFFFFFFF, 0.0), 0x80402010),
    (lambda c: c.to_rgba(), (0x10, 0x20, 0x40, 0x80)),
    (lambda c: c.to_hex(), "0x80402010"),
]


@pytest.mark.parametrize("expression, result", COLS)
def test_packed_colours(expression, result):
    value = expression(util.col(0x80402010))
    assert value == result
    assert isinstance(value, util.col) or not isinstance(value, int)


def test_colour_vectors_and_hsv_colours():
    vec = util.hex_to_imvec4(0xFF8000)
    assert (vec.x, vec.y, vec.z, vec.w) == pytest.approx((1.0, 128 / 255, 0.0, 1.0))
    assert isinstance(vec, imgui.ImVec4)
    first = util.index_to_color(3)
    assert util.index_to_color(3) is first
    hsv = first.toHsv()
    assert (hsv.hue, hsv.saturation, hsv.value) == pytest.approx((300 % 255, 0.7, 0.7), abs=1e-4)
    for _draw in range(20):
        hsv = util.random_color().toHsv()
        assert 0.0 <= hsv.hue < 250.0 and (hsv.saturation, hsv.value) == pytest.approx((0.7, 0.7), abs=1e-4)


# (packed colour, amount, darkened, lightened)
SHADES = [
    (0xFF0000FF, 0.5, 0xFF00007F, 0xFF0000FF),
    (0x80808080, 0.25, 0x80404040, 0x80BFBFBF),
    (0xFF000000, 0.5, 0xFF000000, 0xFF7F7F7F),
]


@pytest.mark.parametrize("color, amount, darker, lighter", SHADES)
def test_darken_and_lighten_move_the_brightness_and_keep_alpha(color, amount, darker, lighter):
    assert util.darken(color, amount) == darker
    assert util.lighten(color, amount) == lighter
    assert util.darken(color, amount) == darker  # from the cache, not mixed up with lighten


@pytest.mark.parametrize("level, core", [
    (logging.DEBUG, tm.logging.kDebug), (logging.INFO, tm.logging.kInfo), (logging.WARNING, tm.logging.kWarning),
    (logging.ERROR, tm.logging.kError), (logging.CRITICAL, tm.logging.kCritical), (25, tm.logging.kInfo),
    (0, tm.logging.kInfo),
])
def test_python_to_core_level(level, core):
    assert util.python_to_core_level(level) is core


def test_call_once_and_its_bookkeeping(monkeypatch):
    monkeypatch.setattr(util, "g_call_once_cache", set())
    calls = []

    @util.call_once
    def build(value):
        calls.append(value)
        return value

    assert not util.been_called(build)
    assert (build(1), build(2)) == (1, None)
    assert calls == [1] and util.been_called(build)
    util.unset_called(build)
    assert build(3) == 3 and calls == [1, 3]
    assert util.g_call_once_cache == {__name__ + ".build"}
    util.unset_called(build)
    with pytest.raises(KeyError):
        util.unset_called(build)
    with pytest.raises(AssertionError, match="^7 must be a function$"):
        util.been_called(7)


def test_timing_decorators_and_context(monkeypatch, caplog):
    def drawn():
        return "drawn"

    assert util.monitor_timing(drawn)() == "drawn"
    assert shared.Stats.layout_draw[__name__ + ".drawn"] >= 0.0
    with caplog.at_level(logging.DEBUG, logger="tumbra.util"):
        with util.timing("layout", verbose=True) as record:
            assert (record.duration, record.count, record.max, record.min) == (0.0, 0, 0.0, 0xFFFFFF)
        assert util.with_timing(drawn)() == "drawn"
    assert record.duration > 0.0
    assert caplog.records[0].levelno == logging.DEBUG and caplog.messages[0].startswith("layout in ")
    assert caplog.records[1].levelno == logging.WARNING and caplog.messages[1].startswith("drawn: ")
    assert caplog.messages[1].endswith(" ms")


def test_trace_this_writes_the_traced_lines_to_a_file(tmp_path):
    def traced():
        print("inside")
        return 42

    stdout = sys.stdout
    fname = tmp_path / "trace.txt"
    assert util.trace_this(traced, str(fname)) == 42
    assert sys.stdout is stdout
    text = fname.read_text()
    assert "inside" in text and 'print("inside")' in text


def test_register_all_imports_the_package_and_calls_register(tmp_path, monkeypatch):
    files = {
        "tumbra/operators/__init__.py": "",
        "tumbra/operators/first.py": "from tumbra import _\ndef register():\n    _['registered'].append(__name__)\n",
        "tumbra/operators/plain.py": "from tumbra import _\n_['imported'].append(__name__)\n",
        "tumbra/operators/nested/__init__.py": "",
        "tumbra/operators/nested/second.py": "from tumbra import _\ndef register():\n"
                                             "    _['registered'].append(__name__)\n",
        "tumbra/operators/notes.txt": "not a module",
        "tumbra/extras/third.py": "from tumbra import _\ndef register():\n    _['registered'].append(__name__)\n",
    }
    for name, text in files.items():
        path = tmp_path / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    monkeypatch.setenv("TUMBRA_PYTHON_PATH", "%s:%s" % (tmp_path / "empty", tmp_path))
    # The package itself is compiled in; its operators lie on disk.
    monkeypatch.setattr(tumbra, "__path__", tumbra.__path__ + [str(tmp_path / "tumbra")])
    monkeypatch.setitem(_, "registered", [])
    monkeypatch.setitem(_, "imported", [])
    loaded = [name for name in sys.modules if name.startswith(("tumbra.operators", "tumbra.extras"))]
    # The catalogue's own operators are registered already, at start-up.
    monkeypatch.setattr(operator, "register", lambda cls: None)
    monkeypatch.setattr(catalogue, "__path__", list(catalogue.__path__) + [str(tmp_path / "tumbra" / "operators")])
    try:
        util.register_all()
        assert sorted(_["registered"]) == ["tumbra.operators.first", "tumbra.operators.nested.second"]
        assert _["imported"] == ["tumbra.operators.plain"]
        util.register_all("tumbra.extras")
        assert _["registered"][-1] == "tumbra.extras.third"
    finally:
        for name in [name for name in sys.modules if name.startswith(("tumbra.operators", "tumbra.extras"))]:
            if name not in loaded:
                del sys.modules[name]


@pytest.fixture
def marker():
    return probe.buildChain()[1]


def test_a_cached_entity_reads_once_and_writes_on_commit(marker):
    mass = marker["mass"]
    cached = util.CachedEntity(marker)
    assert cached.entity == marker
    assert cached["mass"] == mass
    marker["mass"] = 3.0
    assert cached["mass"] == mass  # read once
    cached["mass"] = 4.0
    assert cached["mass"] == 4.0 and marker["mass"] == 3.0 and cached.dirty()
    cached.commit()
    assert marker["mass"] == 4.0 and not cached.dirty()
    help = disk.archetypes["tmMarker"]["properties"]["outputGeometry"]["help"]
    assert cached.tooltip("outputGeometry") == help and help
    assert cached.tooltip("enabled") == disk.archetype_base["properties"]["enabled"]["help"]
    assert cached.tooltip("mass") == cached.tooltip("noSuchProperty") == ""


class Base:
    def draw(self):
        """Draws the base."""
        return "base"

    @classmethod
    def make(cls):
        return "made"


def test_override_checks_that_a_base_class_has_the_method():
    class Derived(Base):
        @util.override
        def draw(self):
            return "derived"

        @util.override
        @classmethod
        def make(cls):
            return "remade"

    assert (Derived().draw(), Derived.make()) == ("derived", "remade")
    assert Derived.draw.__doc__ == "Draws the base."

    class Host(tm.host.Interface):
        @util.override
        def getName(self):
            return "overridden"

    assert Host().getName() == "overridden"
    with pytest.raises(Exception) as raised:
        class Wrong(Base):
            @util.override
            def drawn(self):
                pass
    error = raised.value if isinstance(raised.value, TypeError) else raised.value.__cause__
    assert isinstance(error, TypeError) and str(error).endswith(".<locals>.Wrong.drawn overrides no method of a base class")


def test_small_things(monkeypatch):
    monkeypatch.setattr(util, "g_has_gui", False)
    assert not util.has_gui()
    util.set_has_gui()
    assert util.has_gui()
    import tempfile
    assert util.get_tempdir() == tempfile.gettempdir()
    assert util.unregister_all() is None
