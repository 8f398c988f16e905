"""shared: pixel scaling, statistics and hot reload."""

import io
import os
import sys
import types

import pytest
import shared
from tumbra import _


@pytest.mark.parametrize("value, scale, pixels", [(10, 1.5, 15), (10, 1.25, 12), (3, 1.0, 3), (7, 0.5, 3)])
def test_px_scales_and_truncates(monkeypatch, value, scale, pixels):
    monkeypatch.setitem(_, "dpiScale", scale)
    assert shared.px(value) == pixels


def test_stats_start_at_zero():
    assert shared.Stats.render == 0.0
    assert shared.Stats.layout_update == {}


def test_star_import_gives_px_stats_and_reload():
    assert shared.__all__ == ["px", "Stats", "__reload__"]


def test_reload_tags_only_with_the_variable_set(monkeypatch):
    monkeypatch.setattr(shared, "to_be_reloaded", set())
    module = types.ModuleType("tagged")
    monkeypatch.delenv("TUMBRA_PYTHON_HOTRELOAD", raising=False)
    assert shared.__reload__(module) is False
    assert shared.to_be_reloaded == set()
    monkeypatch.setenv("TUMBRA_PYTHON_HOTRELOAD", "1")
    assert shared.__reload__(module) is False
    assert shared.to_be_reloaded == {"tagged"}


def write_module(folder, name, text, mtime):
    path = folder / (name + ".py")
    path.write_text(text)
    os.utime(path, (mtime, mtime))
    return path


@pytest.fixture
def on_disk(tmp_path, monkeypatch):
    """A folder on sys.path for modules written during a test."""
    monkeypatch.syspath_prepend(str(tmp_path))
    monkeypatch.setattr(shared, "timestamps", {})
    monkeypatch.setattr(sys, "stdout", io.StringIO())
    yield tmp_path
    for name in [name for name in sys.modules if name.startswith("hot_")]:
        del sys.modules[name]


def test_a_changed_module_reloads_keeping_its_globals(on_disk):
    source = "g_kept = []\nversion = %d\ncalls = []\ndef install():\n    g_kept.append('install')\ndef uninstall():\n    g_kept.append('uninstall')\n"
    write_module(on_disk, "hot_module", source % 1, 1000)
    import hot_module

    assert shared.reload_single("hot_module") is False  # the first look records the time
    write_module(on_disk, "hot_module", source % 2, 2000)
    assert shared.reload_single("hot_module") is True
    reloaded = sys.modules["hot_module"]
    assert reloaded.version == 2
    assert reloaded.g_kept == ["uninstall", "install"]
    assert reloaded.g_kept is hot_module.g_kept
    assert sys.stdout.getvalue() == "Hotloading hot_module\n- Restored 'g_kept'\n"
    assert shared.reload_single("hot_module") is False


def test_an_operator_module_reloads_when_newer_than_its_registration(on_disk, monkeypatch):
    source = "g_count = 0\ndef register():\n    global g_count\n    g_count += 1\nclass Op:\n    version = %d\n"
    path = write_module(on_disk, "hot_operator", source % 1, 1000)
    import hot_operator

    warnings = []
    monkeypatch.setattr(shared.logging.getLogger("shared"), "warning", lambda *args: warnings.append(args))
    timestamps = {"Op": 1000}
    shared.auto_reload(hot_operator.Op, timestamps)
    assert warnings == []
    write_module(on_disk, "hot_operator", source % 2, 3000)
    shared.auto_reload(hot_operator.Op, timestamps)
    assert sys.modules["hot_operator"].Op.version == 2
    assert sys.modules["hot_operator"].g_count == 0  # put back after register()
    assert timestamps == {"Op": os.path.getmtime(path)}
    assert warnings == [("%s has been modified and was reloaded", "Op")]


def test_modules_from_the_resources_are_never_reloaded():
    import tumbra.util

    shared.auto_reload(type("Op", (), {"__module__": "tumbra.util"}), {})
    with pytest.raises(AttributeError):
        shared.has_changed(tumbra.util)
