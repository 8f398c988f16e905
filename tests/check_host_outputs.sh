#!/usr/bin/env bash
# Runs the sample host with an output folder and checks the files it writes:
# the scene file parses as a "tumbra-1.0" document naming the default
# entities. Usage: check_host_outputs.sh <host program> <output folder>
set -euo pipefail
host=$1
folder=$2
rm -rf "$folder"
"$host" "$folder" >/dev/null
python3 - "$folder/scene.json" <<'PYTHON'
import json, sys
document = json.load(open(sys.argv[1]))
assert document["schema"] == "tumbra-1.0", document["schema"]
text = json.dumps(document)
for name in ("defaultTime", "persp", "defaultViewport1"):
    assert f'"value": "{name}"' in text, f"{name} missing from the scene file"
PYTHON
echo "host outputs checked"
