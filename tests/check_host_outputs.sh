#!/usr/bin/env bash
# Runs the sample host with an output folder and checks the files it writes:
# the scene file parses as a "tumbra-1.0" document naming the default
# entities, the solver with its settings and its fifteen markers as its
# members; frames.csv holds every marker's pose for frames 0 to 120; both
# graphs are valid DOT, and the scene graph holds the spine and a leg below
# the solver. The host itself fails when its replay differs or the character
# does not come to rest above the ground inside its limits. Usage: check_host_outputs.sh <host program> <output folder>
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
entities = document["entities"]
def name(key):
    return entities[key]["components"]["NameComponent"]["members"]["value"]
solvers = [key for key, e in entities.items() if "SolverComponent" in e["components"] and name(key) == "solver"]
assert len(solvers) == 1, "the solver is missing from the scene file"
solver = int(solvers[0])
markers = sorted(name(key) for key, e in entities.items()
                 if "MarkerUIComponent" in e["components"]
                 and e["components"]["SceneComponent"]["members"]["entity"]["value"] == solver)
assert len(markers) == 15 and {"pelvis", "head", "footL", "lowerArmR"} <= set(markers), markers
PYTHON
python3 - "$folder/frames.csv" <<'PYTHON'
import csv, math, sys
rows = list(csv.DictReader(open(sys.argv[1])))
frames = {int(row["frame"]) for row in rows}
assert frames == set(range(121)), sorted(frames)[:5]
assert len(rows) == 121 * 15, len(rows)
for row in rows:
    q = [float(row[k]) for k in ("qw", "qx", "qy", "qz")]
    assert abs(math.sqrt(sum(v * v for v in q)) - 1) < 1e-6, row
first = {row["marker"]: float(row["ty"]) for row in rows if row["frame"] == "0"}
last = {row["marker"]: float(row["ty"]) for row in rows if row["frame"] == "120"}
assert all(last[m] < first[m] for m in first), "the character did not fall"
PYTHON
for graph in dependencies scenegraph; do
  dot -Tcanon "$folder/$graph.dot" >/dev/null
done
# The node id of each label, then the edges between the chain's nodes.
python3 - "$folder/scenegraph.dot" <<'PYTHON'
import re, sys
text = open(sys.argv[1]).read()
ids = {label: node for node, label in re.findall(r'^\s*(\d+) \[label="([^"]*)"', text, re.M)}
edges = set(re.findall(r'^\s*(\d+) -> (\d+)', text, re.M))
chain = ["solver", "pelvis", "spine", "chest", "neck", "head"]
leg = ["pelvis", "thighL", "shinL", "footL"]
for parent, child in zip(leg, leg[1:]):
    assert (ids[parent], ids[child]) in edges, f"no edge {parent} -> {child}"
for parent, child in zip(chain, chain[1:]):
    assert (ids[parent], ids[child]) in edges, f"no edge {parent} -> {child}"
PYTHON
echo "host outputs checked"
