"""Entity tests and look-ups shared by the operators."""

import tumbrac as tm


def scene_of(context):
    """The context's scene, else the current one."""
    scene = context.scene if context is not None and context is not True else None
    return scene if is_live(scene) else tm.scene.getCurrent()


def is_live(entity):
    return entity is not None and entity != tm.registry.null and tm.scene.valid(entity)


def is_a(entity, archetype):
    return is_live(entity) and tm.registry.isA(entity, archetype)


def by_name(name):
    """The live entity of a unique name, or None."""
    entity = tm.scene.findByName(name)
    return entity if is_live(entity) else None


def names_of(entities):
    return [str(entity) for entity in entities if is_live(entity)]


def from_names(names):
    return [entity for entity in map(by_name, names) if entity is not None]


def disable_solver(scene, enabled):
    """Turns the solver off, so that the viewport shows the animation being edited."""
    if enabled and scene["solverEnabled"]:
        scene["solverEnabled"] = False


def selected_markers():
    return tm.scene.getSelection(tm.kMarker)
