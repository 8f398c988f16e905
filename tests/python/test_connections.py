"""A value written to a marker's property reaches the property connected to it."""

import tumbrac
from tumbrac import scene


def test_a_connected_input_reads_its_source_after_the_next_frame():
    solver = scene.create(tumbrac.kSolver, "rig")
    first, second = (scene.create(tumbrac.kMarker, name) for name in ("first", "second"))
    for marker in (first, second):
        assert scene.assign(marker, solver) == tumbrac.kSuccess
    assert scene.connect(first, "mass", second, "mass") == tumbrac.kSuccess
    for mass in (4.5, 7.0):
        first["mass"] = mass
        assert tumbrac.nextFrame() == tumbrac.kSuccess
        assert second["mass"] == mass
        assert first["mass"] == mass
