"""The compiled-in JSON documents and the local scene assets, loaded once at
import: the archetype schemas merged with their base, "options.json",
"hotkeys.json" and "menu.json".

A folder of TUMBRA_PYTHON_PATH may hold the documents in "tumbra/resources"
in place of the compiled-in ones.
"""

import copy
import dataclasses
import json
import logging
import os
import traceback

import tumbrac as tm

log = logging.getLogger(__name__)


@dataclasses.dataclass
class Asset:
    """A scene file of the local asset folder (TUMBRA_ASSETS_PATH)."""

    name: str = ""
    path: str = ""
    thumbnail: str = ""
    size: str = "0 kb"
    entitiesCount: int = 0
    tumbraVersion: str = "2077.07.07"
    serialisationTimeMs: str = "0.0"
    timestamp: str = "1667645405"
    upAxis: str = "y"


def resource(*path):
    """A JSON document: from beside this module while hot reload is on, else `resource_json`."""
    if os.environ.get("TUMBRA_PYTHON_HOTRELOAD"):
        return resource_disk(*path)
    return resource_json(*path)


def resource_json(*fname):
    """The document at "tumbra/resources/<fname>" of the first TUMBRA_PYTHON_PATH
    folder that holds it, else the compiled-in file named by the last component."""
    for folder in os.environ.get("TUMBRA_PYTHON_PATH", "").split(os.pathsep):
        path = os.path.join(folder, "tumbra", "resources", *fname)
        if folder and os.path.isfile(path):
            with open(path, encoding="utf-8") as document:
                return json.load(document)
    return json.loads(tm.resources.getString(fname[-1]))


def resource_disk(*path):
    """The document in the folder "resources" beside this module's file."""
    with open(os.path.join(os.path.dirname(__file__), "resources", *path), encoding="utf-8") as document:
        return json.load(document)


def archetype_name(archetype):
    """The schema name of an archetype object: the type name "kMarker" gives "tmMarker"."""
    return "tm" + archetype.getTypeName()[1:]


def merged(schema, base):
    """The schema with every property of the base that it does not define itself, after its own."""
    properties = schema.setdefault("properties", {})
    for name, record in base.get("properties", {}).items():
        if name not in properties:
            properties[name] = copy.deepcopy(record)
    return schema


def load_archetypes():
    schemas = {}
    for name in bound_archetypes:
        try:
            schemas[name] = merged(resource_json(name + ".json"), archetype_base)
        except Exception:
            traceback.print_exc()
            print("Skipped %s" % name)
    return schemas


def size_text(size):
    """A byte count with two decimals and its unit."""
    for unit in ("B", "KB", "MB", "GB"):
        if size < 1024:
            return "%.2f %s" % (size, unit)
        size /= 1024.0
    return "%.2f TB" % size


def scene_info(document):
    """What an asset shows of a scene document, a default for each missing key."""
    info = document.get("info", {})
    return {
        "thumbnail": document.get("ui", {}).get("thumbnail", ""),
        "entitiesCount": info.get("entitiesCount", -1),
        "tumbraVersion": info.get("tumbraVersion", "2077.07.07"),
        "serialisationTimeMs": info.get("serialisationTimeMs", 0.0),
        "timestamp": info.get("timestamp", 1667645405),
        "upAxis": info.get("upAxis", "w"),
    }


def load_asset(path):
    with open(path, encoding="utf-8") as scene:
        document = json.load(scene)
    return Asset(
        name=os.path.splitext(os.path.basename(path))[0].title(),
        path=path,
        size=size_text(os.path.getsize(path)),
        **scene_info(document),
    )


def load_assets():
    folder = os.environ.get("TUMBRA_ASSETS_PATH")
    if not folder:
        return []
    found = []
    for fname in os.listdir(folder):
        if not fname.endswith(".tmb"):
            continue
        try:
            found.append(load_asset(os.path.join(folder, fname)))
        except (OSError, ValueError, AttributeError) as error:
            log.warning("Skipped the asset %s: %s", fname, error)
    return found


archetype_base = resource_json("tmArchetype.json")
bound_archetypes = [archetype_name(archetype) for archetype in tm.archetypes.ls()]
archetypes = load_archetypes()
options = resource("options.json")
hotkeys = resource("hotkeys.json")
menu = resource("menu.json")
assets = load_assets()
