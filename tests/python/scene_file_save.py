"""The first run of the scene-file round trip: builds the shot, plays it, and saves it as
".tmb" and ".tmbz" beside the output matrices it evaluated to, into the folder of
TUMBRA_SCENE_FILE_FOLDER (check_scene_file_round_trip.sh)."""

import json
import os

import scene_file_shot as shot
from tumbra import dump

FOLDER = os.environ["TUMBRA_SCENE_FILE_FOLDER"]


def test_the_shot_is_saved_in_both_forms_with_what_it_evaluates_to():
    solver = shot.build()
    expected = shot.evaluate(solver)
    root = expected["50"]["root"]
    assert root[12:15] != expected["0"]["root"][12:15], "the clip moves the root"
    for file_type in (dump.FileType.kTmb, dump.FileType.kTmbZ):
        document = dump.save(os.path.join(FOLDER, "shot"), file_type)
        assert document["schema"] == "tumbra-2.1"
    with open(os.path.join(FOLDER, "expected.json"), "w", encoding="utf-8") as out:
        json.dump(expected, out)
    assert sorted(os.listdir(FOLDER)) == ["expected.json", "shot.tmb", "shot.tmbz"]
