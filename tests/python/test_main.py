"""The entry script "main.py", run in "__main__" at start-up."""

import builtins
import io
import logging
import sys
import types

import __main__ as main
import pytest
import shared
import tumbra
import tumbra.operator
from tumbra import _, util


def test_setup_logs_to_standard_output():
    root = logging.getLogger()
    handlers = [handler for handler in root.handlers if type(handler) is logging.StreamHandler]
    assert len(handlers) == 1
    assert handlers[0].stream is sys.stdout
    assert handlers[0].level == logging.DEBUG
    assert handlers[0].formatter._fmt == "%(created)f - %(name)s - %(levelname)s - %(message)s"
    assert root.level == logging.INFO


def test_the_frame_functions_are_builtins():
    assert builtins.tick is main.tick
    assert builtins.draw is main.draw
    assert builtins.flush is main.flush
    assert builtins.operator is tumbra.operator


def test_the_package_state():
    assert _["dpiScale"] == 1.0
    assert list(_["visibility"].items())[:3] == [("sessionView", False), ("clipView", True), ("trackView", True)]
    assert len(_["visibility"]) == 16
    assert _["window"]["currently_focused"] == "/mainBody/bodyMiddle/viewport"
    assert _["window"]["operators"] == {}
    assert _["interrupted_modal"] is None and _["last_operator"] is None


class Viewport:
    def __init__(self, width):
        self.Size = types.SimpleNamespace(x=width, y=100)


class Calls(list):
    """The calls made into the stand-in interface, and the main viewport's width."""

    width = 100


@pytest.fixture
def record(monkeypatch):
    made = Calls()
    made.width = 100
    monkeypatch.setattr(main, "imgui", types.SimpleNamespace(GetMainViewport=lambda: Viewport(made.width)))
    monkeypatch.setattr(main.ui, "setup", lambda: made.append("ui.setup"))
    monkeypatch.setattr(main.ui, "draw", lambda: made.append("ui.draw"))
    monkeypatch.setattr(util, "g_call_once_cache", set())
    monkeypatch.setattr(util, "g_has_gui", False)
    return made


def test_the_first_draw_builds_the_interface(record):
    main.draw()
    main.draw()
    assert record == ["ui.setup", "ui.draw", "ui.draw"]
    assert util.has_gui() is True


def test_a_zero_width_viewport_draws_nothing(record):
    record.width = 0
    main.draw()
    assert record == ["ui.setup"]


def test_a_failing_interface_is_printed_and_drawn_again(record, monkeypatch):
    def broken():
        record.append("ui.draw")
        raise ValueError("panel broke")

    monkeypatch.setattr(main.ui, "draw", broken)
    monkeypatch.setattr(sys, "stderr", io.StringIO())
    main.draw()
    main.draw()
    assert record == ["ui.setup", "ui.draw", "ui.draw"]
    printed = sys.stderr.getvalue()
    assert printed.count("ValueError: panel broke") == 2 and "Traceback" in printed


def test_the_developer_statistics_come_after_sixty_draws(record, monkeypatch):
    monkeypatch.setenv("TUMBRA_PYTHON_DEVELOPER", "1")
    monkeypatch.setattr(main, "counter", 0)
    monkeypatch.setattr(shared.Stats, "python_average", 0.0)
    for _draw in range(59):
        main.draw()
    assert shared.Stats.python_average == 0.0
    main.draw()
    assert shared.Stats.python_average > 0.0
    assert shared.Stats.python_min <= shared.Stats.python_average <= shared.Stats.python_max
    assert main.counter == 0


def test_tick_flush_and_exit_reach_the_script_layer(monkeypatch):
    made = []
    monkeypatch.setattr(main.events, "on_tick", lambda: made.append("on_tick"))
    monkeypatch.setattr(main.scheduling, "flush_deferred", lambda queue: made.append(("flush", queue)))
    monkeypatch.setattr(main.instruments, "uninstall", lambda: made.append("uninstall"))
    monkeypatch.setattr(tumbra.layout, "save_all", lambda: made.append("save_all"))
    main.tick()
    main.flush()
    main.on_exit()
    assert made == ["on_tick", ("flush", main.scheduling.kPostRender), "uninstall", "save_all"]
