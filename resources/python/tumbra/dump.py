"""The scene file format "tumbra-2.1": per entity its archetype, name and the
properties that differ from their defaults, with the connections, the
hierarchy, the keyframes of the clips and the playback settings. Written as
JSON text (".tmb") or as a zip archive holding that text (".tmbz").

Files of the older format "tumbra-1.0" are written and opened by the host.
"""

import enum
import json
import os
import time
import zipfile

import tumbrac as tm

from tumbra import disk, util

SCHEMA = "tumbra-2.1"
LEGACY_SCHEMA = "tumbra-1.0"
MEMORY = "Memory"
IDENTITY = (1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0)
SKIPPED_TYPES = ("References", "Reference", "Mesh")
THUMBNAIL_WIDTH = 256

host = tm.host.getInterface()
g_state = {"currentFile": None, "hasUnsavedChanged": True}


class FileType(enum.IntEnum):
    kNone = 0
    kTmb = 1
    kTmbZ = 2
    kTmbLegacy = 10


archetype_by_name = {"tm" + a.getTypeName()[1:]: a.getArchetype() for a in tm.archetypes.ls()}
property_type_by_word = {member.name[1:]: member for member in tm.PropertyType}


def debug(message):
    tm.logging.log(tm.logging.kDebug, tm.logging.kPython, message)


def warning(message):
    tm.logging.log(tm.logging.kWarning, tm.logging.kPython, message)


# The scene file being worked on.


def get_current_file():
    return g_state["currentFile"]


def set_current_file(fname):
    g_state["currentFile"] = fname


def has_current_file():
    return g_state["currentFile"] is not None


def clear_current_file():
    g_state["currentFile"] = None


def has_unsaved_changed():
    return g_state["hasUnsavedChanged"]


# Conversions between property values and their JSON form.


def entity_to_id(entity):
    return str(int(entity))


def id_to_entity(entity_id):
    return tm.types.Entity(int(entity_id))


def vector_to_tuple(vector):
    return (vector.x, vector.y, vector.z)


def vector4_to_tuple(vector):
    return (vector.x, vector.y, vector.z, vector.w)


def color_to_tuple(color):
    return (color.r, color.g, color.b)


def matrix_to_tuple(matrix):
    return tuple(number for i in range(4) for number in vector4_to_tuple(matrix[i]))


def mesh_to_tuple(mesh):
    return {
        "vertices": [number for vertex in mesh.vertices for number in vector_to_tuple(vertex)],
        "indices": list(mesh.indices),
        "vertexChunks": list(mesh.vertexChunks),
        "hard": [int(hard) for hard in mesh.hard],
        "convexIndices": list(mesh.convexIndices),
        "convexPolyVerts": list(mesh.convexPolyVerts),
        "convexPlanes": [number for plane in mesh.convexPlanes for number in vector4_to_tuple(plane)],
    }


def entity_to_reference(entity):
    """An entity property's JSON form: its id, or None for the null entity."""
    return None if entity == tm.registry.null else entity_to_id(entity)


def groups_of(numbers, size):
    return [numbers[i:i + size] for i in range(0, len(numbers), size)]


def tuple_to_mesh(data):
    mesh = tm.types.Mesh()
    mesh.vertices = [tm.types.Vector(*vertex) for vertex in groups_of(data["vertices"], 3)]
    mesh.indices = data["indices"]
    for name in ("vertexChunks", "convexIndices", "convexPolyVerts"):
        if name in data:
            setattr(mesh, name, data[name])
    if "hard" in data:
        mesh.hard = [bool(hard) for hard in data["hard"]]
    if "convexPlanes" in data:
        mesh.convexPlanes = [tm.types.Vector4(*plane) for plane in groups_of(data["convexPlanes"], 4)]
    return mesh


def tuple_to_matrix(numbers):
    matrix = tm.types.Matrix()
    for i, vector in enumerate(groups_of(numbers, 4)):
        matrix[i] = tm.types.Vector4(*vector)
    return matrix


def as_stored(value):
    return value


# Per type word: the host's getter, the conversion to JSON, the host's setter
# and the conversion back.
PROPERTY_ACCESS = {
    "Boolean": ("getBoolean", as_stored, "setBoolean", as_stored),
    "Integer": ("getInteger", as_stored, "setInteger", as_stored),
    "Enum": ("getEnum", as_stored, "setEnum", as_stored),
    "Scalar": ("getScalar", as_stored, "setScalar", as_stored),
    "Linear": ("getLinear", as_stored, "setLinear", as_stored),
    "Angular": ("getAngular", as_stored, "setAngular", as_stored),
    "Time": ("getTime", as_stored, "setTime", as_stored),
    "Scalar3": ("getScalar3", vector_to_tuple, "setScalar3", lambda v: tm.types.Vector(*v)),
    "Linear3": ("getLinear3", vector_to_tuple, "setLinear3", lambda v: tm.types.Vector(*v)),
    "Angular3": ("getAngular3", vector_to_tuple, "setAngular3", lambda v: tm.types.Euler(*v)),
    "Color": ("getColor", color_to_tuple, "setColor", lambda v: tm.types.Color(*v[:3])),
    "Matrix4": ("getMatrix", matrix_to_tuple, "setMatrix", tuple_to_matrix),
    "Reference": ("getReference", as_stored, "setReference", as_stored),
    "String": ("getString", as_stored, "setString", as_stored),
    "Entity": ("getEntity", entity_to_reference, "setEntity", None),
    "Mesh": ("getMesh", mesh_to_tuple, "setMesh", tuple_to_mesh),
}


def get_value(host, entity, key, ktype):
    """The property's value read through the host, in its JSON form."""
    if ktype not in PROPERTY_ACCESS:
        raise ValueError("No type for %s" % ktype)
    getter, to_json, _, _ = PROPERTY_ACCESS[ktype]
    return to_json(getattr(host, getter)(entity, key))


def get_setter(typ):
    """The host's setter for a type word."""
    if typ not in PROPERTY_ACCESS:
        raise TypeError("Unrecognised type '%s'" % typ)
    return getattr(host, PROPERTY_ACCESS[typ][2])


def type_to_native(value, typ, entities=None):
    """A stored value as the engine's type; an entity id through `entities`,
    the ids read to the entities made for them."""
    if typ not in PROPERTY_ACCESS:
        raise TypeError("Unrecognised type '%s'" % typ)
    if typ != "Entity":
        return PROPERTY_ACCESS[typ][3](value)
    if value is None:
        return tm.registry.null
    entity = (entities or {}).get(value)
    if entity is None:
        warning("'%s' is a reference to an entity that does not exist" % value)
        return tm.registry.null
    return entity


def typestring_to_type(typ):
    return property_type_by_word[typ]


def archstring_to_arch(archstring):
    return archetype_by_name[archstring]


def element_equal(a, b):
    try:
        return is_equal(a, b)
    except TypeError:
        raise TypeError("List/tuple elements must be compared")


def is_equal(a, b):
    """Exact equality of a stored value and a default (no tolerance)."""
    if isinstance(a, (list, tuple)):
        return isinstance(b, (list, tuple)) and all(element_equal(x, y) for x, y in zip(a, b))
    if isinstance(a, float):
        if isinstance(b, int):
            b = float(b)
        return isinstance(b, float) and a == b
    if isinstance(a, int):
        return (b is None or isinstance(b, int)) and a == b
    if isinstance(a, str):
        return a == str(b)
    raise TypeError("Cannot compare %r with %r" % (a, b))


def get_default(data):
    """The schema entry's default; the identity for a matrix without one."""
    if "default" in data and data["default"] is not None:
        return data["default"]
    return IDENTITY if data.get("type") == "Matrix4" else None


# Writing.


def type_name(entity):
    return "tm" + tm.archetypes.fromEntity(entity).getTypeName()[1:]


def schema_properties(typ):
    return disk.archetypes.get(typ, {}).get("properties", {})


def is_stored(name, data):
    return not (name.startswith("__") or name.startswith("#")) and data.get("writable", True) \
        and data.get("storable", True) and not data.get("array", False)


def collect_properties(entity, typ):
    properties = {}
    for name, data in schema_properties(typ).items():
        word = data.get("type") if isinstance(data, dict) else None
        if not isinstance(data, dict) or not is_stored(name, data) or word in SKIPPED_TYPES:
            continue
        if word not in PROPERTY_ACCESS:
            warning("Unsupported property '%s.%s <%s>'" % (entity, name, word))
            continue
        value = get_value(host, entity, name, word)
        default = get_default(data)
        if default is None or not is_equal(value, default):
            properties[name] = value
    return properties


def collect_output_geometry(entity, properties):
    """A marker's computed geometry, stored so that opening does not compute it again."""
    if not tm.registry.isA(entity, tm.kMarker):
        return
    mesh = tm.properties.getMesh(entity, "outputGeometry")
    if len(mesh.vertices):
        properties["outputGeometry"] = mesh_to_tuple(mesh)
        properties["cookInputGeometry"] = False


def collect_runtime_properties(entity):
    runtime = {}
    for name in tm.properties.ls(entity):
        word = tm.properties.getType(entity, name).name[1:]
        runtime[name] = {"type": word, "default": get_value(host, entity, name, word)}
    return runtime


def is_written(entity):
    if tm.archetypes.fromEntity(entity) is None or tm.scene.isInternal(entity):
        return False
    exported = "export" not in entity or host.getBoolean(entity, "export")
    return exported and type_name(entity) != "tmCollisionGroup"


def collect_entity(entity):
    typ = type_name(entity)
    record = {"name": tm.registry.name(entity), "type": typ}
    if tm.scene.isDefault(entity):
        record["isDefault"] = True
    record["properties"] = collect_properties(entity, typ)
    collect_output_geometry(entity, record["properties"])
    runtime = collect_runtime_properties(entity)
    if runtime:
        record["runtimeProperties"] = runtime
    return record


def collect_entities(document):
    """The written entities, markers last, in the order collected."""
    listed = tm.scene.ls(defaults=True)
    ordered = [e for e in listed if not tm.registry.isA(e, tm.kMarker)] + \
              [e for e in listed if tm.registry.isA(e, tm.kMarker)]
    written = [entity for entity in ordered if is_written(entity)]
    for entity in written:
        document["entities"][entity_to_id(entity)] = collect_entity(entity)
    return written


def key_to_tuple(key):
    if key.tanIn.type == tm.types.TangentType.kLinear and key.tanOut.type == tm.types.TangentType.kLinear:
        return [key.time, key.value]
    return [key.time, key.value] + [[int(t.type), t.x, t.y] for t in (key.tanIn, key.tanOut)]


def collect_clip(clip):
    animation = {}
    targets = tm.fn.Clip(clip).getTargets()
    for target_entity in targets:
        channels = targets[target_entity].getChannels()
        animation[entity_to_id(target_entity)] = {
            name: {str(index): [key_to_tuple(key) for key in curve]
                   for index, curve in channels[name].getCurves().items()}
            for name in channels}
    return animation


def collect_animation(document):
    for clip in tm.scene.ls(tm.kAnyClip):
        clip_id = entity_to_id(clip)
        if clip_id in document["entities"]:
            animation = collect_clip(clip)
            if animation:
                document["animation"][clip_id] = animation


def collect_hierarchy(document):
    for entity in tm.scene.ls():
        children = tm.scene.getChildren(entity)
        if entity_to_id(entity) in document["entities"] and children:
            document["hierarchy"][entity_to_id(entity)] = [entity_to_id(child) for child in children]


def collect_dependencies(document, written):
    ids = document["entities"]
    for entity in written:
        typ = ids[entity_to_id(entity)]["type"]
        for name in schema_properties(typ):
            if name.startswith("__") or name.startswith("#"):
                continue
            for source in tm.scene.getIncoming(entity, name):
                source_entity = source.getEntity()
                if source_entity != entity and entity_to_id(source_entity) in ids:
                    document["dependencies"].append(
                        [entity_to_id(source_entity), source.getName(), entity_to_id(entity), name])


def default_metadata(fname):
    unit = tm.registry.ctx("LinearUnit")
    minimum, maximum, start, end = host.getPlaybackRange()
    return {
        "filename": fname,
        "minFrame": minimum,
        "maxFrame": maximum,
        "startFrame": start,
        "endFrame": end,
        "fps": host.getPlaybackRate(),
        "thumbnail": None,
        "linearUnit": unit.label,
        "centimetersPerUnit": unit.centimetersPerUnit,
        "host": host.getName(),
        "upAxis": tm.upAxis(),
        "tumbraVersion": tm.__version__,
        "registryAlive": tm.registry.alive(),
        "registrySize": tm.registry.size(),
        "serialisationTimeMs": 0,
        "timestamp": time.time(),
    }


def build_document(fname, metadata=None):
    document = {"schema": SCHEMA, "entities": {}, "animation": {}, "dependencies": [], "hierarchy": {},
                "metadata": default_metadata(fname)}
    if util.has_gui():
        document["metadata"]["thumbnail"] = tm.render.viewportToBase64(width=THUMBNAIL_WIDTH)
    started = time.perf_counter()
    document["metadata"].update(metadata or {})
    written = collect_entities(document)
    collect_animation(document)
    collect_hierarchy(document)
    collect_dependencies(document, written)
    document["metadata"]["serialisationTimeMs"] = (time.perf_counter() - started) * 1000.0
    return document


def to_text(document):
    return json.dumps(document, indent=4, sort_keys=True)


def member_name(fname):
    return os.path.splitext(os.path.basename(fname))[0] + ".tmb"


def update_solvers():
    tm.nextFrame()
    for solver in tm.scene.ls(tm.kSolver):
        host.getInteger(solver, "startState")


def save(fname, file_type=FileType.kTmb, metadata=None):
    """Writes the scene; the document, or the host's status for the older format."""
    update_solvers()
    if file_type == FileType.kTmbLegacy:
        return host.saveScene(os.path.normpath(fname).replace("\\", "/"))
    extension = ".tmbz" if file_type == FileType.kTmbZ else ".tmb"
    fname = os.path.abspath(os.path.splitext(fname)[0] + extension).replace("\\", "/")
    document = build_document(fname, metadata)
    if file_type == FileType.kTmb:
        with open(fname, "w", encoding="utf-8") as out:
            out.write(to_text(document))
    elif file_type == FileType.kTmbZ:
        with zipfile.ZipFile(fname, "w", compression=zipfile.ZIP_DEFLATED) as archive:
            archive.writestr(member_name(fname), to_text(document))
    return document


def dumps(metadata=None):
    return to_text(build_document(MEMORY, metadata))


# Reading.


def archive_member(archive, fname):
    """The member named after the file, else "data.json"; a renamed archive's only member."""
    names = archive.namelist()
    for name in (member_name(fname), "data.json"):
        if name in names:
            return name
    return names[0] if len(names) == 1 else "data.json"


def read_document(fname):
    extension = os.path.splitext(fname)[1]
    if extension == ".tmb":
        with open(fname, encoding="utf-8") as text:
            return json.load(text)
    if extension == ".tmbz":
        with zipfile.ZipFile(fname) as archive:
            return json.loads(archive.read(archive_member(archive, fname)))
    raise TypeError("Unsupported file '%s'" % fname)


def load(fname):
    """Opens a scene file into a new scene; the list of scenes made."""
    document = read_document(fname)
    schema = document.get("schema") if isinstance(document, dict) else None
    if schema == LEGACY_SCHEMA:
        return [host.openScene(fname)]
    if schema != SCHEMA:
        raise NotImplementedError("Schema '%s' not supported" % schema)
    return [load_document(document)]


def create_entities(scene, records):
    """The entity made or found for each id of the file, and the record to
    load into each of them."""
    entities, loaded = {}, {}
    for entity_id, record in records.items():
        typ, name = record.get("type"), record.get("name")
        if typ not in disk.archetypes or typ not in archetype_by_name:
            warning("Unsupported archetype: %s (%s)" % (name, typ))
            continue
        if typ == "tmSolver":
            entity = scene
        elif record.get("isDefault"):
            if typ != "tmCamera":
                continue
            entity = tm.scene.getDefault(tm.types.kPerspectiveCamera)
            entity_id = entity_to_id(entity)
        else:
            entity = host.create(archstring_to_arch(typ), name)
            debug("Created %s" % entity)
        entities[entity_id] = entity
        loaded[entity_id] = record
    return entities, loaded


def load_properties(entities, loaded):
    for entity_id, entity in entities.items():
        record = loaded[entity_id]
        schema = schema_properties(record["type"])
        for name, value in record.get("properties", {}).items():
            if name not in schema:
                warning("%s.%s was exported but is not a valid property" % (record["name"], name))
                continue
            word = schema[name]["type"]
            native = type_to_native(value, word, entities)
            debug("Loading property %s.%s" % (record["name"], name))
            try:
                get_setter(word)(entity, name, native)
            except TypeError:
                warning("Tried setting %s.%s = %s" % (record["name"], name, value))
                raise


def load_runtime_properties(entities, loaded):
    for entity_id, entity in entities.items():
        for name, data in loaded[entity_id].get("runtimeProperties", {}).items():
            typ = typestring_to_type(data["type"])
            value = type_to_native(data["default"], data["type"], entities)
            entity[name] = typ
            entity[name, typ] = value


def load_dependencies(entities, dependencies):
    for source, source_property, destination, destination_property in dependencies:
        if source in entities and destination in entities:
            host.connect(entities[source], source_property, entities[destination], destination_property)
            debug("%s.%s -> %s.%s" % (entities[source], source_property, entities[destination],
                                      destination_property))
        else:
            debug("Could not connect '%s' -> '%s'" % (source, destination))


def load_hierarchy(entities, hierarchy):
    for parent_id, children in hierarchy.items():
        parent = entities.get(str(int(parent_id)))
        if parent is None:
            continue
        for child_id in children:
            if child_id in entities:
                host.setParent(entities[child_id], parent)


def read_tangent(data):
    if not isinstance(data, (list, tuple)) or len(data) != 3:
        debug("Tangent is expected to have [type, x, y]")
        return tm.types.Tangent()
    typ, x, y = data
    if not isinstance(typ, int) or isinstance(typ, bool):
        debug("Tangent type misformatted")
        typ = 0
    elif not isinstance(x, float):
        debug("Tangent x misformatted")
        x = 0.0
    elif not isinstance(y, float):
        debug("Tangent y misformatted")
        y = 0.0
    return tm.types.Tangent(tm.types.TangentType(typ), x, y)


def load_animation(entities, animation):
    for clip_id, targets in animation.items():
        if clip_id not in entities:
            continue
        clip = tm.fn.Clip(entities[clip_id])
        for target_id, channels in targets.items():
            if target_id not in entities:
                debug("Skipped %s, not created" % target_id)
                continue
            for name, curves in channels.items():
                for index, keys in curves.items():
                    for key in keys:
                        tangents = (read_tangent(key[2]), read_tangent(key[3])) if len(key) == 4 \
                            else (tm.types.Tangent(), tm.types.Tangent())
                        clip.setKeyframe(entities[target_id], name, key[0], key[1], int(index), *tangents)


def load_playback(metadata):
    minimum = metadata.get("minFrame", 1)
    host.setPlaybackRange(minimum, metadata.get("maxFrame", 100), metadata.get("startFrame", 1),
                          metadata.get("endFrame", 100))
    host.setPlaybackRate(metadata.get("fps", 24))
    host.setAbsoluteFrame(minimum)


def load_document(document):
    scene = host.newScene(force=True)
    entities, loaded = create_entities(scene, document.get("entities", {}))
    load_properties(entities, loaded)
    load_runtime_properties(entities, loaded)
    load_dependencies(entities, document.get("dependencies", []))
    load_hierarchy(entities, document.get("hierarchy", {}))
    load_animation(entities, document.get("animation", {}))
    load_playback(document.get("metadata", {}))
    return scene
