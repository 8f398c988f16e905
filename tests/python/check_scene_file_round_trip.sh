#!/usr/bin/env bash
# Saves a scene in one run of the library and opens it in another: the pytest
# driver runs the save tests, then the load tests, sharing the folder.
# Usage: check_scene_file_round_trip.sh <pytest driver> <save tests> <load tests> <folder>
set -euo pipefail
driver=$1
folder=$4
rm -rf "$folder"
mkdir -p "$folder"
TUMBRA_SCENE_FILE_FOLDER=$folder "$driver" "$2"
TUMBRA_SCENE_FILE_FOLDER=$folder "$driver" "$3"
