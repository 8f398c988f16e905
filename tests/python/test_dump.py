"""tumbra.dump, the scene file format "tumbra-2.1", against a real scene: the files it
writes, the document's records, what opening gives back, the older format handed to the
host, and the errors of files it cannot read."""

import json
import os
import zipfile

import pytest
import scene_file_shot as shot
import tumbra_testing as probe
import tumbrac as tm
from tumbra import dump
from tumbrac import types as t

HOST = tm.host.getInterface()


@pytest.fixture(autouse=True)
def cleared():
    """Each test on a scene model of its own making."""
    HOST.clear()


@pytest.fixture
def saved(tmp_path):
    """The shot built, then saved as ".tmb"; the document and the file's path."""
    shot.build()
    document = dump.save(str(tmp_path / "shot"), dump.FileType.kTmb)
    return document, tmp_path / "shot.tmb"


def records_named(document):
    return {record["name"]: record for record in document["entities"].values()}


def test_the_file_type_gives_the_extension_and_the_name_is_absolute(tmp_path, monkeypatch):
    shot.build()
    monkeypatch.chdir(tmp_path)
    document = dump.save("take.tmbz", dump.FileType.kTmb)
    assert document["metadata"]["filename"] == (tmp_path / "take.tmb").as_posix()
    assert sorted(os.listdir(tmp_path)) == ["take.tmb"]
    zipped = dump.save("take", dump.FileType.kTmbZ)
    assert zipped["metadata"]["filename"].endswith("/take.tmbz")
    with zipfile.ZipFile(tmp_path / "take.tmbz") as archive:
        assert [(i.filename, i.compress_type) for i in archive.infolist()] == [("take.tmb", zipfile.ZIP_DEFLATED)]
        assert json.loads(archive.read("take.tmb"))["schema"] == "tumbra-2.1"
    assert dump.save("nothing", dump.FileType.kNone)["metadata"]["filename"].endswith("/nothing.tmb")
    assert not (tmp_path / "nothing.tmb").exists()


def test_the_text_is_indented_by_four_with_sorted_keys(saved):
    document, path = saved
    text = path.read_text(encoding="utf-8")
    assert text == json.dumps(json.loads(text), indent=4, sort_keys=True)
    assert text.startswith('{\n    "animation": {')
    assert set(document) == {"schema", "entities", "animation", "dependencies", "hierarchy", "metadata"}


def test_the_records_hold_what_differs_from_the_defaults(saved):
    document, _ = saved
    named = records_named(document)
    assert named["shot"]["type"] == "tmSolver"
    assert named["shot"]["properties"]["substeps"] == 6
    assert named["shot"]["properties"]["gravity"] == (0.0, -500.0, 0.0)
    arm = named["arm"]["properties"]
    assert arm["shapeRadius"] == 2.5 and arm["limitRange"] == pytest.approx([0.4, 0.2, 0.2])
    assert arm["inputMatrix"] == (1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 10.0, 50.0, 0.0, 1.0)
    assert "shapeLength" not in named["root"]["properties"], "a default value is left out"
    assert named["arm"]["properties"]["cookInputGeometry"] is False
    assert len(named["arm"]["properties"]["outputGeometry"]["vertices"]) % 3 == 0
    assert named["persp"].get("isDefault") is True
    assert named["pin"]["properties"]["parentMarker"] is None, "an entity property set to no entity"
    assert not [r for r in document["entities"].values() if r["type"] == "tmCollisionGroup"]
    ids = {record["name"]: key for key, record in document["entities"].items()}
    assert [ids["hand"], "parentMarker", ids["pin"], "childMarker"] in document["dependencies"]
    assert [ids["arm"]] == document["hierarchy"][ids["root"]]
    metadata = document["metadata"]
    assert (metadata["thumbnail"], metadata["host"], metadata["tumbraVersion"]) == (None, HOST.getName(), tm.__version__)
    assert metadata["fps"] == HOST.getPlaybackRate() and metadata["upAxis"] == tm.upAxis()
    assert metadata["serialisationTimeMs"] > 0


def test_keys_are_written_with_their_tangents_only_when_not_linear(saved):
    document, _ = saved
    ids = {record["name"]: key for key, record in document["entities"].items()}
    curves = document["animation"][ids["take"]][ids["root"]]["inputMatrix"]
    assert sorted(curves, key=int) == [str(i) for i in range(16)]
    first, stepped, last = curves["12"]
    assert first == [0.0, 0.0] and last == [40.0, 15.0]
    assert stepped[:2] == [20.0, -20.0]
    assert stepped[3][0] == int(t.TangentType.kStep) and len(stepped) == 4


def test_opening_gives_back_the_entities_keys_and_connections(saved):
    document, path = saved
    HOST.setPlaybackRate(12)
    [scene] = dump.load(str(path))
    assert scene == tm.scene.getCurrent()
    hand, arm = tm.scene.findByName("hand"), tm.scene.findByName("arm")
    assert tm.scene.getParent(hand) == arm and tm.scene.isMemberOf(hand, scene)
    assert (arm["shapeRadius"], hand["mass"]) == (2.5, 0.5)
    pin = tm.scene.ls(tm.kPinConstraint)[0]
    assert [p.getEntity() for p in tm.scene.getIncoming(pin, "childMarker")] == [hand]
    assert HOST.getEntity(pin, "parentMarker") == tm.registry.null
    clip = tm.scene.findByName("take")
    root = tm.scene.findByName("root")
    keys = tm.fn.Clip(clip)
    assert keys.evaluateMatrix(root, "inputMatrix", 40) == t.Matrix.fromTranslation(t.Vector(15, 45, -5))
    assert keys.getInterpolation(root, "inputMatrix", 1).tanOut.type == t.TangentType.kStep
    metadata = document["metadata"]
    assert (HOST.getPlaybackRate(), HOST.getAbsoluteFrame()) == (metadata["fps"], metadata["minFrame"])


def test_runtime_properties_come_back_created_before_set(tmp_path):
    solver = shot.build()
    root = tm.scene.findByName("root")
    root["weight"] = tm.kScalar
    root["weight", tm.kScalar] = 3.25
    document = dump.save(str(tmp_path / "extra"), dump.FileType.kTmb)
    record = records_named(document)["root"]
    assert record["runtimeProperties"] == {"weight": {"type": "Scalar", "default": 3.25}}
    assert "runtimeProperties" not in records_named(document)["shot"]
    assert solver
    dump.load(str(tmp_path / "extra.tmb"))
    assert tm.scene.findByName("root")["weight"] == 3.25


def write(path, document):
    path.write_text(json.dumps(document), encoding="utf-8")


def minimal(entities, **metadata):
    return {"schema": "tumbra-2.1", "entities": entities, "animation": {}, "dependencies": [],
            "hierarchy": {}, "metadata": metadata}


def test_two_solvers_become_the_one_new_scene_and_the_default_camera_is_reused(tmp_path):
    """And what cannot be made is said and left."""
    camera = tm.scene.getDefault(tm.types.kPerspectiveCamera)
    entities = {
        "7": {"name": "a", "type": "tmSolver", "properties": {"substeps": 3}},
        "8": {"name": "b", "type": "tmSolver", "properties": {"airDensity": 2.0}},
        "9": {"name": "box", "type": "tmMarker", "properties": {"shapeRadius": 4.0, "noSuch": 1}},
        "10": {"name": "persp", "type": "tmCamera", "isDefault": True, "properties": {"distance": 44.0}},
        "11": {"name": "odd", "type": "tmNothing", "properties": {}},
        "12": {"name": "pin", "type": "tmPinConstraint", "properties": {"parentMarker": "77"}},
    }
    document = minimal(entities)
    document["dependencies"] = [["9", "startState", "7", "inputStart"], ["9", "startState", "99", "x"]]
    write(tmp_path / "two.tmb", document)
    probe.startCapture()
    try:
        [scene] = dump.load(str(tmp_path / "two.tmb"))
    finally:
        said = [line.split("] ", 1)[1] for line in probe.stopCapture().splitlines()]
    assert {"[Python] [warning] Unsupported archetype: odd (tmNothing)",
            "[Python] [warning] box.noSuch was exported but is not a valid property",
            "[Python] [warning] '77' is a reference to an entity that does not exist"} <= set(said), said
    assert HOST.getEntity(tm.scene.findByName("pin"), "parentMarker") == tm.registry.null
    assert (scene["substeps"], scene["airDensity"]) == (3, 2.0)
    box = tm.scene.findByName("box")
    assert tm.scene.isMemberOf(box, scene) and box["shapeRadius"] == 4.0
    assert tm.scene.getDefault(tm.types.kPerspectiveCamera) == camera and camera["distance"] == 44.0
    assert tm.scene.findByName("odd") == tm.registry.null
    assert HOST.getPlaybackRange() == [1, 100, 1, 100] and HOST.getPlaybackRate() == 24
    assert HOST.getAbsoluteFrame() == 1


def test_dumps_writes_no_file_and_names_memory(tmp_path, monkeypatch):
    shot.build()
    monkeypatch.chdir(tmp_path)
    document = json.loads(dump.dumps({"host": "elsewhere", "serialisationTimeMs": -1}))
    assert document["metadata"]["filename"] == "Memory" and document["metadata"]["host"] == "elsewhere"
    assert document["metadata"]["serialisationTimeMs"] >= 0
    assert os.listdir(tmp_path) == []


@pytest.mark.parametrize("a, b, equal", [
    ((0.5, 0.5, 0.5), [0.5, 0.5, 0.5, 1.0], True),  # a colour without its alpha
    ((0.5, 0.5, 0.25), [0.5, 0.5, 0.5, 1.0], False),
    (1.0, 1, True), (0.1 + 0.2, 0.3, False), (3, 3, True), (3, None, False), (True, True, True),
    ("a", "a", True), ((1.0,), 1.0, False),
])
def test_values_equal_defaults_exactly(a, b, equal):
    assert dump.is_equal(a, b) is equal


def test_values_that_cannot_be_compared_raise():
    with pytest.raises(TypeError, match="^List/tuple elements must be compared$"):
        dump.is_equal([object()], [1])
    with pytest.raises(TypeError):
        dump.is_equal(object(), 1)


def test_the_identity_is_the_default_of_a_matrix_without_one():
    assert dump.get_default({"type": "Matrix4"}) == dump.IDENTITY
    assert dump.get_default({"type": "Entity", "default": None}) is None
    with pytest.raises(ValueError, match="^No type for Field$"):
        dump.get_value(HOST, tm.scene.getDefault(tm.types.kPerspectiveCamera), "x", "Field")
    with pytest.raises(TypeError, match="^Unrecognised type 'Field'$"):
        dump.get_setter("Field")


def test_an_older_archive_member_and_the_older_format_go_where_they_belong(tmp_path, monkeypatch):
    shot.build()
    text = dump.dumps()
    with zipfile.ZipFile(tmp_path / "renamed.tmbz", "w") as archive:
        archive.writestr("data.json", text)
    [scene] = dump.load(str(tmp_path / "renamed.tmbz"))
    assert tm.scene.isMemberOf(tm.scene.findByName("hand"), scene)
    with zipfile.ZipFile(tmp_path / "copied.tmbz", "w") as archive:
        archive.writestr("copied.tmb", text)
    os.rename(tmp_path / "copied.tmbz", tmp_path / "elsewhere.tmbz")
    [scene] = dump.load(str(tmp_path / "elsewhere.tmbz"))  # its one member, named for another file
    assert tm.scene.isMemberOf(tm.scene.findByName("hand"), scene)

    legacy = tmp_path / "legacy.tmb"
    assert dump.save(str(legacy), dump.FileType.kTmbLegacy) == tm.kSuccess
    assert json.loads(legacy.read_text())["schema"] == "tumbra-1.0"
    opened = []
    monkeypatch.setattr(dump, "host", type("Host", (), {"openScene": lambda self, f: opened.append(f) or 42})())
    assert dump.load(str(legacy)) == [42] and opened == [str(legacy)]


def test_files_it_cannot_read_fail_with_their_errors(tmp_path):
    shot.build()
    dump.save(str(tmp_path / "whole"), dump.FileType.kTmb)
    dump.save(str(tmp_path / "whole"), dump.FileType.kTmbZ)
    plain = (tmp_path / "whole.tmb").read_bytes()
    zipped = (tmp_path / "whole.tmbz").read_bytes()
    (tmp_path / "cut.tmb").write_bytes(plain[: len(plain) // 2])
    (tmp_path / "cut.tmbz").write_bytes(zipped[: len(zipped) // 2])
    flipped = bytearray(zipped)
    flipped[30 + len("whole.tmb") + 40] ^= 0xFF  # inside the member's compressed data
    (tmp_path / "flipped.tmbz").write_bytes(bytes(flipped))
    write(tmp_path / "future.tmb", {"schema": "tumbra-3.0"})
    (tmp_path / "list.tmb").write_text("[]")
    (tmp_path / "shot.json").write_text("{}")
    before = tm.scene.getCurrent()
    with pytest.raises(json.JSONDecodeError):
        dump.load(str(tmp_path / "cut.tmb"))
    with pytest.raises(zipfile.BadZipFile):
        dump.load(str(tmp_path / "cut.tmbz"))
    with pytest.raises((zipfile.BadZipFile, __import__("zlib").error)):
        dump.load(str(tmp_path / "flipped.tmbz"))
    with pytest.raises(NotImplementedError, match="^Schema 'tumbra-3.0' not supported$"):
        dump.load(str(tmp_path / "future.tmb"))
    with pytest.raises(NotImplementedError, match="^Schema 'None' not supported$"):
        dump.load(str(tmp_path / "list.tmb"))
    with pytest.raises(TypeError, match="^Unsupported file '.*shot.json'$"):
        dump.load(str(tmp_path / "shot.json"))
    with pytest.raises(FileNotFoundError):
        dump.load(str(tmp_path / "absent.tmb"))
    assert tm.scene.getCurrent() == before, "nothing was opened"


def test_the_current_file_is_kept_for_the_callers():
    dump.clear_current_file()
    assert not dump.has_current_file() and dump.get_current_file() is None
    dump.set_current_file("/tmp/shot.tmbz")
    assert dump.has_current_file() and dump.get_current_file() == "/tmp/shot.tmbz"
    dump.clear_current_file()
    assert dump.has_unsaved_changed() is True
