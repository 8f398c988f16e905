"""Opening one of the example scenes."""

import tumbrac as tm

from tumbra import commands, layout, options, util
from tumbra.operator import EnumOption, Operator
from tumbra.operators import registrar
from tumbra.operators.entities import is_live

host = tm.host.getInterface()
Vector = tm.types.Vector

EXAMPLES = ("manikin", "box", "chain", "combinedMesh", "performanceTest")
TAPERED_CAPSULE = 6
ANIMATED = 2


def translation(x, y, z):
    return tm.types.Matrix.fromTranslation(Vector(x, y, z))


def weightless():
    """A new scene whose solver has no gravity and thick air."""
    solver = host.newScene()
    host.setLinear3(solver, "gravity", Vector(0, 0, 0))
    host.setScalar(solver, "airDensity", 100.0)
    return solver


def manikin():
    host.newScene()
    host.openScene("manikin.tmb")


def box():
    solver = weightless()
    marker = host.create(tm.kMarker, "box")
    host.setEnum(marker, "shapeType", 0)
    host.assign(marker, solver)


def chain():
    solver = weightless()
    parent = solver
    for index in range(2):
        link = host.create(tm.kMarker, "chain%d" % index)
        host.setParent(link, parent)
        host.setEnum(link, "shapeType", TAPERED_CAPSULE)
        host.setLinear(link, "shapeRadius", 0.75)
        host.setLinear(link, "shapeLength", 5.0)
        host.setLinear3(link, "shapeOffset", Vector(2.5, 0, 0))
        host.setMatrix(link, "inputMatrix", translation(5 * index, 0, 0))
        host.setMatrix(link, "parentFrame", translation(2.5, 0, 0))
        host.assign(link, solver)
        parent = link


def combined_cubes(columns=12, rows=6):
    """Unit cubes at (3i, 0, 3j) in one mesh."""
    cube = tm.geometry.cube()
    vertices, indices = [], []
    for i in range(columns):
        for j in range(rows):
            first = len(vertices)
            vertices.extend(vertex + Vector(3 * i, 0, 3 * j) for vertex in cube.vertices)
            indices.extend(first + index for index in cube.indices)
    mesh = tm.types.Mesh()
    mesh.vertices = vertices
    mesh.indices = indices
    return mesh


def combined_mesh():
    solver = host.newScene()
    # The mesh needs an entity to live on: a marker of its own.
    marker = host.create(tm.kMarker, "combinedMesh")
    host.assign(marker, solver)
    host.setMesh(marker, "inputGeometry", combined_cubes())
    host.setEnum(marker, "shapeType", int(tm.kMesh))


def performance_test():
    host.newScene()
    ground = commands.make_box("ground")
    host.setLinear3(ground, "shapeExtents", Vector(0, 0.1, 30))
    host.setEnum(ground, "inputType", ANIMATED)
    tilt = tm.types.Matrix.fromAngleAxis(0.1, Vector(1, 0, 0))
    for x in range(5):
        for y in range(10):
            for z in range(5):
                marker = commands.make_box("box%d%d%d" % (x, y, z))
                position = tm.math.transformVector(tilt, Vector(3 * x, 3 * y, 3 * z)) + Vector(0, 10, -10)
                # Markers are placed by their input matrix.
                host.setMatrix(marker, "inputMatrix", tm.types.Matrix.fromTranslation(position))


BUILDERS = (manikin, box, chain, combined_mesh, performance_test)


class OpenDefault(Operator):
    name = "openDefault"
    label = "Open Default"
    icon = "Cube"
    options = [EnumOption("example", 0, items=EXAMPLES)]

    def execute(self, context):
        example = self.parse_options()["example"]
        with util.timing() as record:
            BUILDERS[example]()
        tm.setMode(tm.kLiveMode)
        has_animation = bool(tm.scene.findMembers(tm.scene.getCurrent(), tm.kAnimationClip))
        options.write("drawAnimationOutline", has_animation)
        if is_live(context.viewport):
            commands.camera_home()
        layout.add_viewport_message(
            "Successfully opened example scene '%s'" % EXAMPLES[example], "%.1f ms" % record.duration)
        return self.Finished


register, unregister = registrar(OpenDefault)
