"""Pixel scaling, interface statistics and hot reload of script modules.

Hot reload needs modules loaded from files (a TUMBRA_PYTHON_PATH folder):
modules loaded from the resources have no __file__.
"""

import importlib
import logging
import os
import sys
import threading
import time
import traceback

from tumbra import _

__all__ = ["px", "Stats", "__reload__"]

# Module name to the modification time last seen.
timestamps = {}
# Names of the modules tagged for reload.
to_be_reloaded = set()


class Stats:
    render = 0.0  # s
    python_average = 0.0  # s, of draw()
    python_min = 0.0  # s
    python_max = 0.0  # s
    layout_recalculate = 0.0
    layout_node_count = 0.0
    layout_update = {}  # name to duration, s
    layout_draw = {}  # name to duration, s


def px(value):
    """Interface pixels: `value` times the interface scale, truncated."""
    return int(value * _["dpiScale"])


def has_changed(mod):
    """Whether the module's file is newer than when last asked (the first ask records it)."""
    mtime = os.path.getmtime(mod.__file__)
    recorded = timestamps.setdefault(mod.__name__, mtime)
    if mtime > recorded:
        timestamps[mod.__name__] = mtime
        return True
    return False


def __reload__(*mods):
    """Tags the modules for reload when TUMBRA_PYTHON_HOTRELOAD is set; False either way."""
    if os.environ.get("TUMBRA_PYTHON_HOTRELOAD"):
        to_be_reloaded.update(mod.__name__ for mod in mods)
    return False


def store_globals(mod):
    return {name: value for name, value in vars(mod).items() if name.startswith("g_")}


def restore_globals(mod, stored):
    for name, value in stored.items():
        setattr(mod, name, value)
        print("- Restored '%s'" % name)


def _call(mod, *hooks):
    for hook in hooks:
        if hasattr(mod, hook):
            getattr(mod, hook)()


def reload_single(name):
    """Reloads a tagged module when its file changed, keeping its "g_" globals."""
    mod = sys.modules[name]
    if not has_changed(mod):
        return False
    print("Hotloading %s" % mod.__name__)
    _call(mod, "uninstall", "unregister")
    stored = store_globals(mod)
    root = os.path.dirname(globals().get("__file__", ""))
    relative = os.path.relpath(mod.__file__, root).replace(os.sep, "/")
    if relative.startswith("tumbra/panels") or relative.startswith("tumbra/ui.py"):
        # Layouts cannot be reloaded one by one.
        import tumbra.layout

        tumbra.layout.request_global_update()
    mod = importlib.reload(mod)
    restore_globals(mod, stored)
    _call(mod, "install", "register")
    return True


def perform_reload():
    """Reloads the tagged modules that changed; whether any was reloaded."""
    # A copy: a reload may tag further modules.
    return any([reload_single(name) for name in list(to_be_reloaded)])


def start_background_reload():
    """A daemon thread that reloads changed modules every second; returns it."""

    def run():
        while True:
            try:
                perform_reload()
            except Exception:
                traceback.print_exc()
            time.sleep(1.0)

    thread = threading.Thread(target=run, name="shared.reload", daemon=True)
    thread.start()
    return thread


def auto_reload(cls, timestamps):
    """Reloads the module of an operator class when its file is newer than the
    time `timestamps` holds for the class, by class name (the class itself is
    made anew by the reload)."""
    mod = sys.modules[cls.__module__]
    filename = getattr(mod, "__file__", "")
    if not filename:
        return
    mtime = os.path.getmtime(filename)
    if mtime <= timestamps.get(cls.__name__, 0):
        return
    stored = store_globals(mod)
    _call(mod, "unregister")
    mod = importlib.reload(mod)
    _call(mod, "register")
    restore_globals(mod, stored)
    timestamps[cls.__name__] = mtime
    logging.getLogger("shared").warning("%s has been modified and was reloaded", cls.__name__)
