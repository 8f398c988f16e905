"""tumbrac.geometry: meshes from the engine's generators, their counts, defaults and refusals."""

import math

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import geometry
from tumbrac import types as t


def test_one_module_filled_in_two_steps():
    assert geometry.__doc__ == "Geometry module"
    names = [name for name, value in vars(geometry).items() if callable(value)]
    assert names == ["Cube", "Human", "Sphere", "Capsule", "cube", "sphere", "arc"]
    assert geometry.Cube.__doc__ == "A unit-length cube"
    assert geometry.Human.__doc__ == "A vanilla human, 180 cm tall"


def counts(mesh):
    """(vertices, indices, normals, colours) of a mesh."""
    normals, colours = probe.hiddenListSizes(mesh)
    return len(mesh.vertices), len(mesh.indices), normals, colours


def sphere_vertices(rings, segments):
    return 2 + (rings - 1) * segments


def sphere_indices(rings, segments):
    return 6 * segments * (rings - 1)


# (call, vertices, indices, normals, colours)
COUNTS = [
    (lambda: geometry.Cube(), 24, 36, 24, 0),
    (lambda: geometry.Sphere(), sphere_vertices(32, 32), sphere_indices(32, 32),
     sphere_vertices(32, 32), 0),
    (lambda: geometry.Sphere(4, segments=5), 17, 90, 17, 0),
    (lambda: geometry.Capsule(), 514, 3072, 514, 0),
    (lambda: geometry.Capsule(hemisphereRings=4, cylinderRings=3, segments=8, halfHeight=2.0), 82,
     480, 82, 0),
    (lambda: geometry.Capsule(0, 0, 2), 0, 0, 0, 0),  # the generator's empty capsule
    (lambda: geometry.cube(), 8, 36, 0, 0),
    (lambda: geometry.sphere(), sphere_vertices(32, 32), sphere_indices(32, 32), 0, 0),
    (lambda: geometry.sphere(rings=4, segments=5), 17, 90, 0, 0),
    (lambda: geometry.arc(3.14159), 20, 0, 0, 0),
    (lambda: geometry.arc(1.0, segments=5), 5, 0, 0, 0),
]


@pytest.mark.parametrize("call, vertices, indices, normals, colours", COUNTS)
def test_counts(call, vertices, indices, normals, colours):
    mesh = call()
    assert isinstance(mesh, t.Mesh)
    assert counts(mesh) == (vertices, indices, normals, colours)
    assert (len(mesh.vertexChunks), len(mesh.hard), len(mesh.convexIndices),
            len(mesh.convexPolyVerts), len(mesh.convexPlanes)) == (0, 0, 0, 0, 0)


def test_the_human_carries_a_normal_per_vertex():
    human = geometry.Human()
    vertices, indices, normals, _ = counts(human)
    assert vertices > 100 and indices % 3 == 0 and normals == vertices
    assert max(v.y for v in human.vertices) == pytest.approx(180, abs=10)


def test_defaults_and_the_light_meshes_agree_with_the_solid_ones():
    solid, light = geometry.Sphere(), geometry.sphere()
    assert list(solid.vertices) == list(geometry.Sphere(rings=32, segments=32).vertices)
    assert list(light.vertices) == list(solid.vertices)
    assert list(light.indices) == list(solid.indices)
    ends = geometry.arc(math.pi / 2, segments=3).vertices
    assert (ends[0], ends[1], ends[2]) == (t.Vector(0, 0, -1), t.Vector(0, 1, 0), t.Vector(0, 0, 1))


# A negative or oversized count: the unsigned ones do not convert, the signed ones reach the
# generator, which refuses them.
REFUSED = [
    (lambda: geometry.Sphere(-1), TypeError),
    (lambda: geometry.Sphere(segments=-3), TypeError),
    (lambda: geometry.Sphere(2 ** 32), TypeError),
    (lambda: geometry.Capsule(-1), TypeError),
    (lambda: geometry.Capsule(segments=16.0), TypeError),
    (lambda: geometry.sphere(-1), ValueError),
    (lambda: geometry.sphere(8, -1), ValueError),
    (lambda: geometry.arc(1.0, -1), ValueError),
    (lambda: geometry.arc(segments=5), TypeError),  # the angle has no default
    (lambda: geometry.Sphere(1, 3), ValueError),    # too few rings for the generator
    (lambda: geometry.Capsule(halfHeight=-1.0), ValueError),
]


@pytest.mark.parametrize("call, error", REFUSED)
def test_refused_counts(call, error):
    with pytest.raises(error):
        call()


def test_each_call_builds_a_new_mesh():
    first, second = geometry.cube(), geometry.cube()
    first.vertices.append(t.Vector(9, 9, 9))
    assert len(second.vertices) == 8 and len(geometry.cube().vertices) == 8
    assert tumbrac.geometry is geometry
