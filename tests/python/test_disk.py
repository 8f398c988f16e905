"""tumbra.disk: the schemas merged with their base, the JSON documents and the local scene assets."""

import io
import json
import os
import sys

import pytest
import tumbrac as tm
from tumbra import disk


def compiled_in(name):
    return json.loads(tm.resources.getString(name))


def test_every_engine_archetype_has_its_schema():
    assert len(disk.bound_archetypes) == len(tm.archetypes.ls())
    assert "tmMarker" in disk.bound_archetypes and "tmSolver" in disk.bound_archetypes
    assert sorted(disk.archetypes) == sorted(disk.bound_archetypes)
    marker = tm.scene.create(tm.kMarker, "named")
    assert tm.registry.archetypeName(marker) in disk.archetypes


@pytest.mark.parametrize("name", ["tmMarker", "tmSolver", "tmCamera", "tmNote"])
def test_a_schema_gets_the_base_properties_it_lacks_after_its_own(name):
    own = compiled_in(name + ".json")["properties"]
    base = compiled_in("tmArchetype.json")["properties"]
    merged = disk.archetypes[name]["properties"]
    assert list(merged) == list(own) + [key for key in base if key not in own]
    assert all(merged[key] == own[key] for key in own)


def test_merged_base_properties_are_copies(monkeypatch):
    monkeypatch.setitem(disk.archetypes["tmMarker"]["properties"]["tumbraId"], "label", "changed")
    assert disk.archetype_base["properties"]["tumbraId"]["label"] == "Unique Tumbra ID"
    assert disk.archetypes["tmSolver"]["properties"]["tumbraId"]["label"] == "Unique Tumbra ID"


def test_the_documents_of_the_script_layer():
    assert disk.options == compiled_in("options.json")
    assert list(disk.hotkeys) == ["/global", "/arrangementView", "/clipView", "/outliner",
                                  "/mainBody/bodyMiddle/viewport", "/scriptEditor"]
    bindings = [binding for scope in disk.hotkeys.values() for keys in scope.values() for binding in keys]
    assert (sum(len(scope) for scope in disk.hotkeys.values()), len(bindings)) == (48, 55)
    assert disk.hotkeys["/global"]["saveAs"] == [["SHIFT+CTRL+S", "PRESS"]]
    assert [menu["label"] for menu in disk.menu["items"]] == ["File", "Edit", "View", "Viewport", "Panels", "Help"]
    assert disk.menu["items"][0]["items"][5] == {"label": "Assets", "operator": None, "items": []}


def test_a_schema_that_cannot_be_loaded_is_skipped(monkeypatch):
    monkeypatch.setattr(disk, "bound_archetypes", ["tmNoSuchArchetype", "tmMarker"])
    monkeypatch.setattr(sys, "stderr", io.StringIO())
    printed = io.StringIO()
    monkeypatch.setattr(sys, "stdout", printed)
    loaded = disk.load_archetypes()
    assert list(loaded) == ["tmMarker"]
    assert "Skipped tmNoSuchArchetype" in printed.getvalue() and "Traceback" in sys.stderr.getvalue()


def write_json(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document))


def test_a_python_path_folder_supplies_documents_in_place_of_the_compiled_in_ones(tmp_path, monkeypatch):
    write_json(tmp_path / "second/tumbra/resources/menu.json", {"items": ["second"]})
    write_json(tmp_path / "third/tumbra/resources/menu.json", {"items": ["third"]})
    write_json(tmp_path / "third/tumbra/resources/extra/nested.json", {"nested": True})
    folders = [tmp_path / "first", tmp_path / "second", tmp_path / "third"]
    monkeypatch.setenv("TUMBRA_PYTHON_PATH", os.pathsep.join(map(str, folders)))
    assert disk.resource_json("menu.json") == {"items": ["second"]}
    assert disk.resource("menu.json") == {"items": ["second"]}
    assert disk.resource_json("extra", "nested.json") == {"nested": True}
    assert disk.resource_json("options.json") == disk.options
    monkeypatch.setenv("TUMBRA_PYTHON_PATH", str(tmp_path / "first"))
    assert disk.resource_json("menu.json") == disk.menu


def test_without_an_asset_folder_there_are_no_assets():
    assert "TUMBRA_ASSETS_PATH" not in os.environ
    assert disk.assets == []
    empty = disk.Asset()
    assert (empty.name, empty.size, empty.entitiesCount, empty.tumbraVersion, empty.serialisationTimeMs,
            empty.timestamp, empty.upAxis) == ("", "0 kb", 0, "2077.07.07", "0.0", "1667645405", "y")


def test_the_local_scene_files_of_the_asset_folder(tmp_path, monkeypatch):
    write_json(tmp_path / "walk cycle.tmb", {
        "ui": {"thumbnail": "data:image/png;base64,AAAA"},
        "info": {"entitiesCount": 12, "tumbraVersion": "2026.03.11", "serialisationTimeMs": 3.5,
                 "timestamp": 1700000000, "upAxis": "z"},
    })
    write_json(tmp_path / "bare.tmb", {})
    (tmp_path / "broken.tmb").write_text("{not json")
    (tmp_path / "notes.txt").write_text("ignored")
    monkeypatch.setenv("TUMBRA_ASSETS_PATH", str(tmp_path))
    assets = {asset.name: asset for asset in disk.load_assets()}
    assert sorted(assets) == ["Bare", "Walk Cycle"]
    walk = assets["Walk Cycle"]
    assert walk.path == str(tmp_path / "walk cycle.tmb")
    assert walk.size == "%.2f B" % os.path.getsize(walk.path)
    assert (walk.thumbnail, walk.entitiesCount, walk.tumbraVersion, walk.serialisationTimeMs, walk.timestamp,
            walk.upAxis) == ("data:image/png;base64,AAAA", 12, "2026.03.11", 3.5, 1700000000, "z")
    bare = assets["Bare"]
    assert (bare.thumbnail, bare.entitiesCount, bare.tumbraVersion, bare.serialisationTimeMs, bare.timestamp,
            bare.upAxis) == ("", -1, "2077.07.07", 0.0, 1667645405, "w")


@pytest.mark.parametrize("size, text", [
    (0, "0.00 B"), (1023, "1023.00 B"), (1024, "1.00 KB"), (1536, "1.50 KB"), (3 * 1024 ** 2, "3.00 MB"),
    (5 * 1024 ** 3, "5.00 GB"), (2 * 1024 ** 4, "2.00 TB"), (2048 * 1024 ** 4, "2048.00 TB"),
])
def test_file_sizes(size, text):
    assert disk.size_text(size) == text
