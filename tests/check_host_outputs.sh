#!/usr/bin/env bash
# Runs the sample host with an output folder and checks the files it writes:
# the scene file parses as a "tumbra-1.0" document naming the default
# entities, the solver with its settings and its fifteen markers as its
# members; frames.csv holds every marker's pose for frames 0 to 120; both
# graphs are valid DOT, and the scene graph holds the spine and a leg below
# the solver; both viewport pictures show the character's bodies where the
# camera sees them. The host itself fails when its replay differs or the
# character does not come to rest above the ground inside its limits. Usage: check_host_outputs.sh <host program> <output folder>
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
# The pictures: each marker's centre at frames 0 and 120 (from frames.csv),
# projected through the camera the host sets (aim point, distance, pitch, yaw;
# the camera's own field of view of 1 rad across), is drawn over the sky,
# whose gradient runs down the picture: a pixel's background lies between the
# two ends of its row. The border is background, and where the head stood at
# frame 0 is background once the character lies on the ground.
python3 - "$folder" <<'PYTHON'
import csv, math, struct, sys, zlib
folder = sys.argv[1]
WIDTH, HEIGHT = 960, 540
AIM, DISTANCE, PITCH, YAW, FOV = (0.0, 110.0, 0.0), 480.0, -0.3, 0.5, 1.0

def read_png(path, size=(WIDTH, HEIGHT)):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
    assert (width, height, depth, colour) == (*size, 8, 2), (path, width, height)
    raw, stride, rows = zlib.decompress(idat), width * 3, []
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, previous))
        elif kind != 0:
            for i in range(stride):
                a = line[i - 3] if i >= 3 else 0
                b, c = previous[i], previous[i - 3] if i >= 3 else 0
                if kind == 1:
                    line[i] = (line[i] + a) & 255
                elif kind == 3:
                    line[i] = (line[i] + (a + b) // 2) & 255
                else:
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return rows

def rotation():
    cp, sp, cy, sy = math.cos(PITCH), math.sin(PITCH), math.cos(YAW), math.sin(YAW)
    return [[cy, sy * sp, sy * cp], [0.0, cp, -sp], [-sy, cy * sp, cy * cp]]  # Ry(yaw) Rx(pitch)

def project(point):
    r = rotation()
    eye = [AIM[i] + r[i][2] * DISTANCE for i in range(3)]
    c = [sum(r[k][i] * (point[k] - eye[k]) for k in range(3)) for i in range(3)]
    f = 1.0 / math.tan(FOV / 2)
    x, y = f * c[0] / -c[2], WIDTH / HEIGHT * f * c[1] / -c[2]
    return int((x + 1) / 2 * WIDTH), int((1 - y) / 2 * HEIGHT)

def pixel(rows, x, y):
    return tuple(rows[y][3 * x:3 * x + 3])

rows = list(csv.DictReader(open(f"{folder}/frames.csv")))
images = {frame: read_png(f"{folder}/viewport-{frame:04d}.png") for frame in (0, 120)}
def drawn(image, x, y):
    left, right = pixel(image, 0, y), pixel(image, WIDTH - 1, y)
    t = x / (WIDTH - 1)
    background = [a + (b - a) * t for a, b in zip(left, right)]
    return max(abs(a - b) for a, b in zip(pixel(image, x, y), background)) > 8
for frame, image in images.items():
    border = [(x, y) for x in range(WIDTH) for y in (0, HEIGHT - 1)] + \
             [(x, y) for y in range(HEIGHT) for x in (0, WIDTH - 1)]
    assert not any(drawn(image, x, y) for x, y in border), f"frame {frame}: drawn border"
    for row in (r for r in rows if r["frame"] == str(frame)):
        x, y = project([float(row[k]) for k in ("tx", "ty", "tz")])
        assert 0 <= x < WIDTH and 0 <= y < HEIGHT, (frame, row["marker"], x, y)
        assert drawn(image, x, y), f"frame {frame}: nothing drawn at {row['marker']} ({x}, {y})"
head = next(r for r in rows if r["frame"] == "0" and r["marker"] == "/head")
x, y = project([float(head[k]) for k in ("tx", "ty", "tz")])
assert not drawn(images[120], x, y), "frame 120 still shows the head where it stood"

# The application's window after each step of its session: the header's
# background along the top right, the footer's along the bottom, no blank
# picture; the right dock is closed until the fourth step opens it, with its
# first tab active.
names = [f"interface-{step:02d}.png" for step in range(1, 7)]
shots = [read_png(f"{folder}/{name}", (1280, 720)) for name in names]
for step, (name, shot) in enumerate(zip(names, shots), 1):
    assert pixel(shot, 1270, 15) == (0x11, 0x11, 0x11), (name, pixel(shot, 1270, 15))
    assert pixel(shot, 640, 715) != pixel(shot, 640, 300), f"{name}: no footer"
    colours = {pixel(shot, x, y) for x in range(0, 1280, 16) for y in range(0, 720, 16)}
    assert len(colours) > 50, f"{name} is nearly blank"
    tab = pixel(shot, 1140, 66)
    assert (tab == (0x44, 0x44, 0x44)) == (step >= 4), (name, tab)
PYTHON
echo "host outputs checked"
