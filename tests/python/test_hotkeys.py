"""tumbra.hotkeys from "hotkeys.json", key events through the handler list "windowEvent" to the
operators they bind, undone and redone against a real scene, and the menus of "menu.json".

The operators the two files name are stand-ins (catalogue_double.py) in place of the catalogue's own.
"""

import logging

import pytest
import tumbrac as tm
from catalogue_double import RUNS, catalogue, without_catalogue  # noqa: F401 (a fixture)
from current_scene import scene  # noqa: F401 (a fixture)
from imgui_input import imgui_io  # noqa: F401 (a fixture)
from tumbra import commands, disk, events, hotkeys, icons, operator, undo
from tumbra.hotkeys import OPERATOR_TO_SHORTCUTS, SHORTCUT_TO_OPERATOR
from window_events import deliver, window_event

HOST = tm.host.getInterface()
VIEWPORT = "/mainBody/bodyMiddle/viewport"


@pytest.fixture(autouse=True)
def tables(monkeypatch):
    """The tables as "hotkeys.json" installs them, installed again afterwards."""
    hotkeys.uninstall()
    hotkeys.install()
    monkeypatch.setattr(events, "PRESSED_MODAL", None)
    yield
    hotkeys.uninstall()
    hotkeys.install()


def test_the_file_binds_55_keys_of_48_operators_in_6_scopes(caplog):
    assert list(SHORTCUT_TO_OPERATOR) == ["/global", "/arrangementView", "/clipView", "/outliner", VIEWPORT,
                                          "/scriptEditor"]
    assert sum(len(entries) for entries in disk.hotkeys.values()) == 48
    assert sum(len(keys) for keys in OPERATOR_TO_SHORTCUTS.values()) == 55
    states = {state for scope in SHORTCUT_TO_OPERATOR.values() for key in scope.values() for state in key}
    assert states == {"PRESS"}
    hotkeys.uninstall()
    assert SHORTCUT_TO_OPERATOR == {} and OPERATOR_TO_SHORTCUTS == {}
    with caplog.at_level(logging.DEBUG, logger="tumbra.hotkeys"):
        hotkeys.install()
    assert caplog.messages[:2] == ["Installed /global.toggleBottomDock = TAB[PRESS]",
                                   "Installed /global.toggleBottomDock = SHIFT+TAB[PRESS]"]
    assert "Installed /scriptEditor.executeScriptEditor = CTRL+ENTER[PRESS]" == caplog.messages[-1]


# (key string, state, hovered panel, the operator found)
LOOKUPS = [
    ("F", "PRESS", "/outliner", "outlinerExpand"),
    ("F", "PRESS", VIEWPORT, "frameSelection"),
    ("F", "PRESS", VIEWPORT + "/toolbar", "frameSelection"),
    ("F", "PRESS", "/properties", None),
    ("F", "PRESS", None, None),
    ("CTRL+V", "PRESS", None, "paste"),
    ("DELETE", "PRESS", "/clipView", "deleteKeyframes"),
    ("DELETE", "PRESS", "/outliner", "delete"),
    ("Z", "PRESS", VIEWPORT, "undo"),
    ("Z", "RELEASE", VIEWPORT, None),
    ("ALT+SHIFT+4", "PRESS", "/scriptEditor", "setTripleLeftViewportArrangement"),
    ("CTRL+ENTER", "PRESS", "/scriptEditor", "executeScriptEditor"),
    ("`", "PRESS", "/arrangementView", "toggleTerminal"),
]


@pytest.mark.parametrize("shortcut, state, panel, found", LOOKUPS)
def test_a_key_finds_the_operator_of_the_hovered_panels_scope(catalogue, shortcut, state, panel, found):
    cls = hotkeys.find_operator(shortcut, state, panel)
    assert (cls and cls.name) == found


def test_each_operator_lists_its_keys_even_where_a_later_binding_won():
    assert hotkeys.find("setKeyframe") == ["CTRL+V", "S"]
    assert hotkeys.find("paste") == ["CTRL+V"] and hotkeys.find("undo") == ["Z", "CTRL+Z"]
    assert hotkeys.find("noSuchOperator") == []


def test_an_operator_of_another_mode_is_not_found_and_hides_the_global_binding(catalogue, monkeypatch):
    monkeypatch.setattr(catalogue["deleteKeyframes"], "mode", tm.kShapeMode)
    assert hotkeys.find_operator("DELETE", panel="/clipView", mode=tm.kPlaybackMode) is None
    # No mode counts as Playback Mode.
    assert hotkeys.find_operator("DELETE", panel="/clipView") is None
    assert hotkeys.find_operator("DELETE", panel="/clipView", mode=tm.kNoMode) is None
    assert hotkeys.find_operator("DELETE", panel="/clipView", mode=tm.kShapeMode).name == "deleteKeyframes"
    both = int(tm.kShapeMode) | int(tm.kLimitMode)
    assert hotkeys.find_operator("DELETE", panel="/clipView", mode=both).name == "deleteKeyframes"
    assert hotkeys.find_operator("DELETE", panel="/outliner").name == "delete"


def test_keys_are_normalised_and_events_serialise_to_them(catalogue, imgui_io):
    hotkeys.register("saveAs", "shift + ctrl + s", panel="/outliner")
    assert SHORTCUT_TO_OPERATOR["/outliner"]["SHIFT+CTRL+S"] == {"PRESS": "saveAs"}
    deliver(window_event("S", ctrl=True, shift=True))
    assert RUNS == ["saveAs"]
    with pytest.raises(AssertionError, match="^None was not the name of an operator$"):
        hotkeys.register(None, "X")


def test_unknown_operators_are_skipped_with_a_warning_and_empty_tables_find_nothing(caplog):
    with without_catalogue(), caplog.at_level(logging.DEBUG, logger="tumbra.hotkeys"):
        assert hotkeys.find_operator("TAB") is None
    assert "Could not find operator 'toggleBottomDock'" in caplog.messages
    # One warning per global binding: 41 in the file, "CTRL+V" bound twice.
    assert len([line for line in caplog.messages if line.startswith("Could not find")]) == 40
    hotkeys.uninstall()
    caplog.clear()
    with caplog.at_level(logging.DEBUG, logger="tumbra.hotkeys"):
        assert hotkeys.find_operator("TAB", panel="/outliner") is None
    assert caplog.messages == ["/outliner had no operators"]


# (key, state, panel, the error)
UNREGISTER_ERRORS = [
    ("X", "PRESS", "/nowhere", "No registered keys under panel '/nowhere'"),
    ("X", "PRESS", "/arrangementView", "No registered keys under panel '/arrangementView'"),
    ("x", "PRESS", "/outliner", "Key 'X' could not be found in panel '/outliner': F"),
    ("F", "RELEASE", "/outliner", "Key 'F' was found in panel '/outliner', but state 'RELEASE' was not: PRESS"),
]


@pytest.mark.parametrize("key, state, panel, error", UNREGISTER_ERRORS)
def test_unregistering_what_is_not_bound(key, state, panel, error):
    with pytest.raises(ValueError) as raised:
        hotkeys.unregister(key, state, panel)
    assert str(raised.value) == error


def test_unregistering_one_state_of_a_key_keeps_the_other(catalogue):
    hotkeys.register("cameraHome", "G")
    hotkeys.register("cameraHome", "g", "RELEASE")
    hotkeys.unregister("G", "RELEASE")
    assert hotkeys.find("cameraHome") == ["HOME", "G"]
    assert hotkeys.find_operator("G").name == "cameraHome" and hotkeys.find_operator("G", "RELEASE") is None
    hotkeys.unregister("G")
    assert "G" not in SHORTCUT_TO_OPERATOR["/global"] and hotkeys.find("cameraHome") == ["HOME"]


def test_a_binding_for_a_block_is_gone_after_it_also_after_an_error(catalogue):
    with pytest.raises(KeyError):
        with hotkeys.registered("cameraHome", "ctrl + h", panel=VIEWPORT):
            assert hotkeys.find_operator("CTRL+H", panel=VIEWPORT).name == "cameraHome"
            raise KeyError("inside")
    assert hotkeys.find_operator("CTRL+H", panel=VIEWPORT) is None and hotkeys.find("cameraHome") == ["HOME"]


class AddBox(operator.Operator):
    """Doubles the mass of the scene's box and adds a box beside it."""

    name = "addBox"
    label = "Add Box"
    is_undoable = True

    def execute(self, context):
        self.box = tm.scene.findByName(SCENE["box"])
        self.mass = self.box["mass"]
        HOST.setScalar(self.box, "mass", 2.0 * self.mass, True)
        self.added = commands.make_box("added")
        return self.Finished

    def undo(self):
        HOST.remove(self.added)
        HOST.setScalar(self.box, "mass", self.mass, True)

    def redo(self):
        tm.scene.unremove(self.added)
        HOST.setScalar(self.box, "mass", 2.0 * self.mass, True)


SCENE = {}


def snapshot():
    """Every marker that is not removed, with its mass, by name."""
    return sorted((str(marker), marker["mass"]) for marker in tm.scene.ls(tm.kMarker)
                  if not tm.scene.removed(marker))


def test_an_operator_run_by_its_hotkey_is_undone_and_redone(scene, imgui_io, catalogue, caplog):
    SCENE["box"] = str(commands.make_box("box"))
    before = snapshot()
    with operator.registered(AddBox), hotkeys.registered("addBox", "SHIFT+B"):
        with caplog.at_level(logging.INFO, logger="tumbra.events"):
            deliver(window_event("B", shift=True))
    assert "Executing addBox from hotkey SHIFT+B" in caplog.messages
    after = snapshot()
    assert len(after) == len(before) + 1 and after != before
    queue = undo.get_queue(scene)
    assert queue.undo() == ["addBox"] and snapshot() == before
    assert queue.redo() == ["Add Box"] and snapshot() == after
    assert queue.undo() == ["addBox"] and snapshot() == before


# The menus as the Part lists them: label, then each entry's label and operator (None: not shown).
MENUS = [
    ("File", [("New", "newScene"), ("Open", "openScene"), ("Open Default", "openDefault"),
              ("Save", "saveCurrentFile"), ("Save As..", "saveAs"), ("Assets", None),
              ("Save Preferences", None)]),
    ("Edit", [("Undo", "undo"), ("Redo", "redo"), ("Cut", None), ("Copy", "copy"), ("Paste", "paste"),
              ("Record", "record")]),
    ("View", [("Camera Home", "cameraHome"), ("Wireframe", "wireframe"), ("Shaded", "shaded")]),
    ("Viewport", [("Duplicate Camera", "cameraDuplicate"), ("Single", "setSingleViewportArrangement"),
                  ("Vertical", "setVerticalViewportArrangement"),
                  ("Horizontal", "setHorizontalViewportArrangement"),
                  ("Triple Left", "setTripleLeftViewportArrangement"),
                  ("Triple Right", "setTripleRightViewportArrangement"),
                  ("Triple Top", "setTripleTopViewportArrangement"),
                  ("Triple Bottom", "setTripleBottomViewportArrangement"),
                  ("Quadruple", "setQuadrupleViewportArrangement")]),
    ("Panels", [("Outliner", "toggleLeftDock"), ("Right Dock", "toggleRightDock"),
                ("Properties", "toggleProperties"), ("Options", "toggleOptions"), ("History", "toggleHistory"),
                ("Hotkeys List", "toggleHotkeys"), ("Bottom Dock", "toggleBottomDock"),
                ("Terminal", "toggleTerminal")]),
    ("Help", [("Debug", "setLoggingDebug"), ("Info", "setLoggingInfo"), ("Warning", "setLoggingWarning"),
              ("Off", "setLoggingOff")]),
]


def shown(menu):
    """The entries a menu lists, as the menu bar shows them: label, operator, icon, keys."""
    return [(entry["label"], entry["operator"], getattr(icons, entry.get("icon") or "", None),
             hotkeys.find(entry["operator"])) for entry in menu["items"] if entry["operator"]]


def test_the_menus_of_the_file_name_registered_operators_that_their_entries_run(catalogue):
    menus = disk.menu["items"]
    assert [(menu["label"], [(entry["label"], entry["operator"]) for entry in menu["items"]])
            for menu in menus] == MENUS
    file_menu = shown(menus[0])
    assert [entry[0] for entry in file_menu] == ["New", "Open", "Open Default", "Save", "Save As.."]
    assert [entry[2] for entry in file_menu] == [icons.NewScene, icons.OpenScene, icons.OpenScene,
                                                 icons.SaveScene, icons.SaveScene]
    assert shown(menus[1])[0] == ("Undo", "undo", None, ["Z", "CTRL+Z"])
    entries = [entry for menu in menus for entry in shown(menu)]
    for _label, name, _icon, _keys in entries:
        assert operator.find(name) is catalogue[name]
        operator.execute(name)
    assert RUNS == [entry[1] for entry in entries]
