"""The interface: builds the panel tree at the first draw, then lays it out and
draws it every frame inside one full-display window."""

import importlib
import os
import time
import traceback

import imgui
import shared
from tumbra import _, disk, layout, util
from tumbra.widgets.dock import HorizontalDock, VerticalDock
from tumbra.widgets.splitter import HorizontalSplitter, VerticalSplitter

STANDIN = "tumbra.panels.standin.StandIn"

# The class of every panel, by panel name: one row per panel.
PANELS = {
    "header": "tumbra.panels.header.Header",
    "quickProperties": "tumbra.panels.mode_bar.ModeBar",
    "footer": "tumbra.panels.footer.Footer",
    "viewport": "tumbra.panels.viewport.Viewport",
    "outliner": "tumbra.panels.outliner.Outliner",
    "clipOutliner": "tumbra.panels.clip_outliner.ClipOutliner",
    "properties": "tumbra.panels.properties.Properties",
    "assetLibrary": "tumbra.panels.asset_library.AssetLibrary",
    "arrangementView": "tumbra.panels.arrangement_view.ArrangementView",
    "clipView": "tumbra.panels.clip_view.ClipView",
    "instrumentRack": "tumbra.panels.instrument_rack.InstrumentRack",
    "terminal": "tumbra.panels.tools.terminal.Terminal",
    "dependencyGraph": "tumbra.panels.tools.graphs.DependencyGraph",
    "sceneGraph": "tumbra.panels.tools.graphs.SceneGraph",
    "devices": "tumbra.panels.tools.devices.Devices",
    "buffers": "tumbra.panels.tools.buffers.Buffers",
    "uiHierarchy": "tumbra.panels.tools.ui_hierarchy.UiHierarchy",
    "imguiMetrics": "tumbra.panels.tools.imgui_metrics.ImguiMetrics",
    "options": "tumbra.panels.tools.options.Options",
    "history": "tumbra.panels.tools.history.History",
    "hotkeys": "tumbra.panels.tools.hotkeys.Hotkeys",
}

# The tabs of each dock in order: panel name, label, whether only developers get it.
TABS = {
    "leftDock": [
        ("outliner", "Outliner", False),
        ("clipOutliner", "Clip Outliner", True),
    ],
    "bottomDock": [
        ("assetLibrary", "Asset Library", False),
        ("arrangementView", "Arrangement View", True),
        ("clipView", "Clip View", True),
        ("terminal", "Terminal", True),
        ("instrumentRack", "Rack", True),
        ("dependencyGraph", "Dependency Graph", True),
        ("sceneGraph", "Scene Graph", True),
    ],
    "rightDock": [
        ("properties", "Properties", False),
        ("devices", "Devices", True),
        ("buffers", "Buffer", True),
        ("uiHierarchy", "UI", True),
        ("imguiMetrics", "ImGui", True),
        ("options", "Options", False),
        ("history", "History", False),
        ("hotkeys", "Hotkeys", False),
    ],
}
START_TABS = {"bottomDock": "assetLibrary"}

ROOT_WINDOW = (imgui.ImGuiWindowFlags_NoDecoration | imgui.ImGuiWindowFlags_NoBackground
               | imgui.ImGuiWindowFlags_NoNav | imgui.ImGuiWindowFlags_NoBringToFrontOnFocus)
# Seconds between two looks for changed modules.
RELOAD_INTERVAL = 1.0

# Modal panels by name, drawn after the tree while visible.
g_modals = {}
# When changed modules were last looked for; module state, so that it survives a reload.
g_last_reload = {"time": 0.0}


def setup():
    pass


def developer():
    return bool(os.environ.get("TUMBRA_PYTHON_DEVELOPER"))


def panel_class(name):
    module, _dot, cls = PANELS[name].rpartition(".")
    return getattr(importlib.import_module(module), cls)


def make(name, parent):
    return panel_class(name)(name, parent)


def make_dock(cls, name, parent):
    dock = cls(name, parent)
    for tab, label, developer_only in TABS[name]:
        if developer_only and not developer():
            continue
        dock.add_tab(tab, label, panel_class(tab))
    if name in START_TABS:
        dock.set_index(dock.find_tab(START_TABS[name]))
    return dock


@util.call_once
def build():
    """The whole panel tree, once per process (a reload lifts the guard)."""
    root = layout.get_root()
    root.removeAllChildren()
    size = imgui.GetIO().DisplaySize
    root.setWidth(size.x)
    root.setHeight(size.y)
    make("header", root)
    make("quickProperties", root)
    body = HorizontalSplitter("mainBody", root)
    body.setFlexGrow(1)
    make("footer", root)
    left = layout.Node(body, 0)
    middle = VerticalSplitter("bodyMiddle", body)
    right = layout.Node(body, 2)
    make_dock(VerticalDock, "leftDock", left)
    make("viewport", middle)
    make_dock(HorizontalDock, "bottomDock", middle)
    make_dock(VerticalDock, "rightDock", right)
    layout.restore_all()
    initialise_options()


def initialise_options():
    """Panels and docks take their shown or hidden state from the stored options."""
    for key in disk.options["option"]:
        if not key.startswith("#"):
            layout.on_option_set(key)


DOCKS = ("bottomDock", "rightDock", "leftDock")


def hot_reload():
    """Reloads changed modules, at most once per second; a changed panel module
    or this one rebuilds the tree, keeping each dock's current tab."""
    now = time.monotonic()
    if now - g_last_reload["time"] < RELOAD_INTERVAL:
        return
    g_last_reload["time"] = now
    if not shared.perform_reload() or not layout.global_update_requested():
        return
    tabs = {name: layout.find(name).get_index() for name in DOCKS}
    layout.request_global_update(False)
    layout.save_all()
    layout.clear()
    util.unset_called(build)
    build()
    for name, index in tabs.items():
        layout.find(name).set_index(index)


def draw_tree():
    layout.draw()
    for modal in g_modals.values():
        if modal.visible():
            modal._draw()
    if developer() and _["visibility"]["layout"]:
        layout.visualise_tree()


def draw():
    build()
    if os.environ.get("TUMBRA_PYTHON_HOTRELOAD"):
        hot_reload()
    layout.update()
    size = imgui.GetIO().DisplaySize
    imgui.SetNextWindowPos(imgui.ImVec2(0, 0))
    imgui.SetNextWindowSize(size)
    imgui.Begin("Tm.Root", flags=ROOT_WINDOW)
    try:
        draw_tree()
    except Exception:
        traceback.print_exc()
    finally:
        imgui.End()
