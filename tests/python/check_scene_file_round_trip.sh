#!/usr/bin/env bash
# Saves a scene in one run of the library and opens it in others: the pytest
# driver runs the save tests, then the load tests once for each saved file
# (".tmb" and ".tmbz"), sharing the folder.
# Usage: check_scene_file_round_trip.sh <pytest driver> <save tests> <load tests> <folder>
set -euo pipefail
driver=$1
folder=$4
rm -rf "$folder"
mkdir -p "$folder"
TUMBRA_SCENE_FILE_FOLDER=$folder "$driver" "$2"
for name in shot.tmb shot.tmbz; do
    TUMBRA_SCENE_FILE_FOLDER=$folder TUMBRA_SCENE_FILE=$name "$driver" "$3"
done
