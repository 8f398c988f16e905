"""A later run of the scene-file round trip, in a library of its own: the saved form named
by TUMBRA_SCENE_FILE opens into a new scene that evaluates to the same output matrices at
the same frames."""

import json
import os

import scene_file_shot as shot
import tumbrac as tm
from tumbra import dump

FOLDER = os.environ["TUMBRA_SCENE_FILE_FOLDER"]
NAME = os.environ["TUMBRA_SCENE_FILE"]


def test_the_opened_shot_evaluates_to_the_saved_output_matrices():
    assert tm.scene.findByName("root") == tm.registry.null, "a library of its own"
    with open(os.path.join(FOLDER, "expected.json"), encoding="utf-8") as saved:
        expected = json.load(saved)
    [scene] = dump.load(os.path.join(FOLDER, NAME))
    assert scene == tm.scene.getCurrent()
    assert sorted(str(m) for m in tm.scene.findMembers(scene, tm.kMarker)) == ["arm", "hand", "root"]
    assert [str(c) for c in tm.scene.ls(tm.kPinConstraint)] == ["pin"]
    assert shot.evaluate(scene) == expected
