"""tumbra.options and its catalogue "options.json": typed reads and writes through the host interface."""

import json

import pytest
import tumbra_testing as probe
import tumbrac as tm
from tumbra import disk, layout, options

CATALOGUE = disk.options
RECORDS = {key: record for key, record in CATALOGUE["option"].items() if not key.startswith("#")}
HOST = tm.host.getInterface()


def test_the_catalogue_holds_108_options_of_six_types():
    assert len(RECORDS) == 108
    kinds = {record["type"] for record in RECORDS.values()}
    assert kinds == {"Boolean", "Float", "Integer", "Enum", "String", "Path"}
    assert all(record["name"] == key for key, record in RECORDS.items())
    assert isinstance(CATALOGUE["option"]["#"], str)
    # The file repeats its comment key; the last one wins.
    assert json.loads(tm.resources.getString("options.json"))["#"] == CATALOGUE["#"]


def other_than(record):
    """A fallback that differs from the record's default."""
    default = record["default"]
    if record["type"] == "Boolean":
        return not default
    if record["type"] in ("String", "Path"):
        return default + "other"
    return default + 1


@pytest.mark.parametrize("key", sorted(RECORDS))
def test_every_default_is_the_one_the_engine_keeps(key):
    """The library's own host knows every option, with the catalogue's default."""
    record = RECORDS[key]
    getter, _setter = options.ACCESSORS[record["type"]]
    assert getattr(HOST, getter)(key, other_than(record)) == record["default"]
    assert options.read(key) == record["default"]


# (key, the record's members that the catalogue must carry)
RECORD_CHECKS = [
    ("maxFrames", {"type": "Integer", "default": 999999, "min": 1, "max": 99999999, "label": "Maximum Frames"}),
    ("preferredRenderer", {"type": "Enum", "default": 5, "items": [
        "None", "DirectX11", "DirectX12", "Vulkan", "WebGPU", "OpenGL4", "WebGL2", "Metal"]}),
    ("dpiScale", {"type": "Float", "default": 1.0, "min": 0.5, "max": 4.0, "label": "Screen DPI Scale"}),
    ("markersAssignSolver", {"default": 0, "items": ["Create New Solver"], "isDynamicEnum": True, "label": "Solver"}),
    ("markersAssignGroup", {"default": 1, "items": ["No Group", "Add to Existing", "Create New Group"],
                            "isDynamicEnum": True}),
    ("markersRecordMaintainOffset", {"default": 2, "items": ["Off", "From Retargeting", "From Start"]}),
    ("shadowMapResolution", {"default": 2, "items": ["1024", "2048", "4096"]}),
    ("backgroundBlurFactor", {"default": 0.5, "min": 0.0, "max": 1.0, "stepsize": 0.005}),
    ("lightDirectionY", {"default": -0.6, "min": -1.0, "max": 1.0}),
    ("shaderDepthOffset", {"default": 0.00001, "min": 0.0, "max": 1.0}),
    ("exportPath", {"type": "Path", "default": "", "subtype": "FILE_PATH", "editable": False, "label": "Filename"}),
    ("evaluatorHint", {"help": "Who should handle evaluation?", "items": ["Off", "Host", "Tumbra"]}),
    ("evaluationMode", {"help": "Should we use threads to evaluate?", "items": ["Serial", "Parallel"]}),
    ("shadowMode", {"help": "How to render shadows, via traditional cascaded shadow maps (fast, ugly) or "
                            "raytracing (slow, pretty)", "items": ["Rasterisation", "Raytracing"]}),
    ("showMinimiseMaximise", {"label": "Show Minimise/Maximise buttons"}),
    ("markersRecordToLayer", {"label": "Record to NLA Track"}),
    ("drawCharacterCenterOfMass", {"label": "Draw Center of Mass for the Character"}),
    ("showLeftDock", {"label": "Show Left Dock", "default": False}),
    ("drawCenterOfMasses", {"label": "Draw Center of Masses", "default": True}),
]


@pytest.mark.parametrize("key, expected", RECORD_CHECKS, ids=[check[0] for check in RECORD_CHECKS])
def test_records_of_the_catalogue(key, expected):
    assert {member: RECORDS[key].get(member) for member in expected} == expected


def test_every_record_has_a_label_and_a_help_sentence():
    assert all(record["label"] and record["help"] for record in RECORDS.values())
    assert all("items" in record for record in RECORDS.values() if record["type"] == "Enum")


def test_the_panel_groups_in_display_order():
    panel = CATALOGUE["panel"]
    assert panel["__order__"] == ["Global", "Manipulator", "Import/Export", "Marker", "Rendering", "Recording"]
    assert set(panel) == set(panel["__order__"]) | {"__order__"}
    assert panel["Global"] == ["maxFrames", "scale", "resolutionScaleFactor", "evaluatorHint", "evaluationMode"]
    assert panel["Import/Export"] == ["exportPath"]
    assert (len(panel["Rendering"]), panel["Rendering"][0], panel["Rendering"][-1]) == (
        46, "outputFileNamePrefix", "drawForceScale")
    grouped = [key for group in panel["__order__"] for key in panel[group]]
    assert len(grouped) == len(set(grouped)) == 71 and set(grouped) <= set(RECORDS)


@pytest.fixture
def option_events(monkeypatch):
    """The option keys that reach the layout."""
    keys = []
    monkeypatch.setattr(layout, "on_option_set", keys.append)
    return keys


# (key, a value to write other than the default)
WRITES = [
    ("showLeftDock", True),
    ("scale", 2.5),
    ("maxFrames", 5000),
    ("shadowMode", 0),
    ("resourcePath", "/srv/resources"),
    ("exportPath", "/srv/export.json"),
]


@pytest.mark.parametrize("key, value", WRITES, ids=[write[0] for write in WRITES])
def test_an_option_is_written_and_read_back(option_events, key, value):
    default = options.read(key)
    assert default == RECORDS[key]["default"]
    try:
        options.write(key, value)
        assert options.read(key) == value
        assert option_events == [key]
    finally:
        options.write(key, default)
    assert options.read(key) == default


class Keeping(tm.host.Interface):
    """A host that keeps the options it was given, and records the fallbacks it is asked with."""

    def __init__(self):
        super().__init__()
        self.values = {}
        self.asked = []

    def get(self, key, default):
        self.asked.append((key, default))
        return self.values.get(key, default)

    def getBooleanOption(self, key, default):
        return self.get(key, default)

    def getScalarOption(self, key, default):
        return self.get(key, default)

    def getIntegerOption(self, key, default):
        return self.get(key, default)

    def getStringOption(self, key, default):
        return self.get(key, default)

    def setBooleanOption(self, key, value):
        self.values[key] = value

    setScalarOption = setIntegerOption = setStringOption = setBooleanOption


@pytest.fixture
def keeping():
    host = Keeping()
    tm.host.setInterface(host)
    yield host
    tm.host.setInterface(HOST)


def test_a_host_that_never_stored_an_option_is_asked_with_the_default(keeping):
    assert options.read("showLeftDock") is False
    assert options.read("lightSize") == 5
    assert keeping.asked == [("showLeftDock", False), ("lightSize", 5)]
    options.write("showLeftDock", True)
    options.write("lightSize", 9)
    assert (options.read("showLeftDock"), options.read("lightSize")) == (True, 9)


def test_an_option_outside_the_catalogue():
    for key in ("noSuchOption", "#"):
        with pytest.raises(KeyError) as raised:
            options.read(key)
        assert raised.value.args == (key + " was not a recognised option",)
        with pytest.raises(KeyError):
            options.write(key, True)


def test_a_record_of_an_unsupported_type(monkeypatch):
    monkeypatch.setitem(CATALOGUE["option"], "tint", {"name": "tint", "type": "Color", "default": [1, 1, 1]})
    for call in (lambda: options.read("tint"), lambda: options.write("tint", [0, 0, 0])):
        with pytest.raises(TypeError, match="^Unsupported option type: 'Color'$"):
            call()


def test_no_host_interface(monkeypatch):
    monkeypatch.setattr(tm.host, "getInterface", lambda: None)
    with pytest.raises(RuntimeError, match=r"^No host interface available\.$"):
        options.read("showLeftDock")


def test_the_host_decides_about_a_key_it_does_not_know(monkeypatch, option_events):
    """The library's own host warns and keeps nothing."""
    monkeypatch.setitem(CATALOGUE["option"], "newOption", {"name": "newOption", "type": "Boolean", "default": True})
    assert options.read("newOption") is True
    probe.startCapture()
    try:
        options.write("newOption", False)
    finally:
        warned = probe.stopCapture()
    assert "newOption did not exist" in warned
    assert options.read("newOption") is True and option_events == []
