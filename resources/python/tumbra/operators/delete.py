"""Deleting the selection, with what depends on it."""

import tumbrac as tm

from tumbra.operator import Operator
from tumbra.operators import registrar
from tumbra.operators.entities import by_name, is_a, names_of

host = tm.host.getInterface()


def with_dependents(selection):
    """The entities to delete, and the (camera, viewport) connections to swap."""
    doomed, cameras = [], []
    for entity in selection:
        doomed.append(entity)
        if is_a(entity, tm.kSimulationClip):
            doomed.extend(tm.scene.findMembers(entity, tm.kNote))
        elif is_a(entity, tm.kSimulationTrack):
            for clip in tm.scene.findMembers(entity, tm.kSimulationClip):
                doomed.append(clip)
                doomed.extend(tm.scene.findMembers(clip, tm.kNote))
        elif is_a(entity, tm.kCamera):
            for connection in tm.scene.getOutgoing(entity, "startState"):
                viewport = connection.getEntity()
                if connection.getName() == "cameraState" and is_a(viewport, tm.kViewport):
                    cameras.append((str(entity), str(viewport)))
    unique = []
    for entity in doomed:
        if entity not in unique:
            unique.append(entity)
    return names_of(unique), cameras


def swap_camera(old, new, viewport):
    tm.scene.disconnect(old, "startState", viewport, "cameraState")
    tm.scene.connect(new, "startState", viewport, "cameraState")


class Delete(Operator):
    name = "delete"
    label = "Delete"
    is_internal = True
    is_undoable = True

    def execute(self, context):
        self.doomed, self.cameras = with_dependents(tm.scene.getSelection())
        self.deleted = []
        self.redo()
        return self.Finished

    def redo(self):
        perspective = tm.scene.getDefault(tm.types.kPerspectiveCamera)
        for camera, viewport in self.cameras:
            swap_camera(by_name(camera), perspective, by_name(viewport))
        for name in self.doomed:
            entity = by_name(name)
            if entity is not None and host.remove(entity) == tm.kSuccess:
                self.deleted.append(name)
                self.report("Deleted '%s'" % name)
            else:
                self.report("Could not delete '%s'" % name)

    def undo(self):
        for name in self.deleted:
            self.report("Restoring '%s'" % name)
            tm.scene.unremove(tm.scene.findByName(name))
        perspective = tm.scene.getDefault(tm.types.kPerspectiveCamera)
        for camera, viewport in self.cameras:
            swap_camera(perspective, by_name(camera), by_name(viewport))
        self.deleted = []


register, unregister = registrar(Delete)
