"""The entry script, run in "__main__" at start-up. The library calls tick()
every frame, draw() when the interface is drawn and flush() after every host
script; on_exit() runs at finalisation."""

import os
import sys
import time
import logging
import builtins
import traceback

import tumbrac as tm
import imgui
import shared

from tumbra import ui, util, events, operator, gizmo, hotkeys, scheduling, instruments
import tumbra.layout

shared.__reload__(ui, instruments)

# Frames per timing window, about one second.
horizon = 60
counter = 0
timings = [0.0] * horizon


def setup():
    handler = logging.StreamHandler(sys.stdout)
    handler.setLevel(logging.DEBUG)
    handler.setFormatter(logging.Formatter("%(created)f - %(name)s - %(levelname)s - %(message)s"))
    root = logging.getLogger()
    root.addHandler(handler)
    root.setLevel(logging.INFO)

    tm.install()
    scheduling.install()
    events.install()
    instruments.install()
    operator.install()
    gizmo.install()
    hotkeys.install()


@util.call_once
def init_gui():
    """Whether an interface exists is only known once rendering has started,
    which is after setup(); so it is built on the first draw()."""
    ui.setup()
    util.set_has_gui(True)


def developer(t0):
    """Timing statistics of draw() over each window of `horizon` calls, s."""
    global counter
    timings[counter] = time.perf_counter() - t0
    counter += 1
    if counter % horizon == 0:
        counter = 0
        shared.Stats.python_average = sum(timings) / horizon
        shared.Stats.python_min = min(timings)
        shared.Stats.python_max = max(timings)


def draw():
    t0 = time.perf_counter()
    shared.__reload__(ui)
    init_gui()
    # A minimised window has a main viewport of width 0.
    if imgui.GetMainViewport().Size.x > 0:
        try:
            ui.draw()
        except KeyboardInterrupt:
            print("KeyboardInterrupt")
        except Exception:
            traceback.print_exc()
    sys.stdout.flush()
    sys.stderr.flush()
    if os.environ.get("TUMBRA_PYTHON_DEVELOPER"):
        developer(t0)


def tick():
    events.on_tick()


def flush():
    scheduling.flush_deferred(scheduling.kPostRender)


def on_exit():
    instruments.uninstall()
    tumbra.layout.save_all()


setup()

builtins.tick = tick
builtins.draw = draw
builtins.flush = flush
builtins.operator = operator
