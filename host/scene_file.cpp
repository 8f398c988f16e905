#include "scene_file.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/api/resources.h"
#include "core/api/scene.h"
#include "core/math/types.h"
#include "core/shared/euler_rotation.h"
#include "scene/io/json_registry.h"

namespace Sample {

namespace {

using Tumbra::ecs::entity;
using Tumbra::Host::Interface;
using Tumbra::IO::JsonComponent;
using Tumbra::IO::JsonRegistry;

/// The file's entities by key, as made here.
using Made = std::map<std::string, entity>;

/// The shape names the scene file writes, by the value of "shapeType".
constexpr std::pair<std::string_view, short> kShapes[] = {
    {"Box", 0},        {"Sphere", 1}, {"Capsule", 2},        {"Cylinder", 3},
    {"ConvexHull", 4}, {"Plane", 5},  {"TaperedCapsule", 6},
};

/// The settings of these components share their names with properties.
constexpr const char* kSettings[] = {"SolverComponent", "SolverUIComponent", "RigidComponent",
                                     "MarkerUIComponent"};

/// The text of the file, or else of the compiled-in file of that name.
std::optional<std::string> readText(const std::string& fname, std::string& why) {
    std::ifstream stream(fname, std::ios::binary);
    if (stream)
        return std::string{std::istreambuf_iterator<char>(stream),
                           std::istreambuf_iterator<char>()};
    why = std::strerror(errno);
    if (TmResourceHasFile(fname)) return TmResourceGetString(fname);
    return std::nullopt;
}

TmEulerRotation euler(const Tumbra::Math::Vector3d& v) {
    return {v.x, v.y, v.z};
}

/// Sets the property of the member's name from the member, by the property's
/// type; a member without such a property, or of another kind (an
/// enumeration written by name), is left.
void setFromMember(Interface& host, entity e, const JsonComponent& component,
                   const std::string& name, const rapidjson::Value& value) {
    if (!host.hasProperty(e, name)) return;
    const bool number = value.IsNumber(), typed = value.IsObject();
    switch (host.getType(e, name)) {
    case TmPropertyType::kBoolean:
        if (value.IsBool()) (void)host.setBoolean(e, name, value.GetBool(), false);
        break;
    case TmPropertyType::kInteger:
        if (value.IsInt()) (void)host.setInteger(e, name, value.GetInt(), false);
        break;
    case TmPropertyType::kEnum:
        if (value.IsInt()) (void)host.setEnum(e, name, static_cast<short>(value.GetInt()), false);
        break;
    case TmPropertyType::kScalar:
        if (number) (void)host.setScalar(e, name, component.getDouble(name, 0.0), false);
        break;
    case TmPropertyType::kLinear:
        if (number) (void)host.setLinear(e, name, component.getDouble(name, 0.0), false);
        break;
    case TmPropertyType::kAngular:
        if (number)
            (void)host.setAngular(e, name, Tumbra::Math::Radd(component.getDouble(name, 0.0)),
                                  false);
        break;
    case TmPropertyType::kScalar3:
        if (typed) (void)host.setScalar3(e, name, component.getVector(name), false);
        break;
    case TmPropertyType::kLinear3:
        if (typed) (void)host.setLinear3(e, name, component.getVector(name), false);
        break;
    case TmPropertyType::kAngular3:
        if (typed) (void)host.setAngular3(e, name, euler(component.getVector(name)), false);
        break;
    case TmPropertyType::kMatrix4:
        if (typed) (void)host.setMatrix(e, name, component.getMatrix(name), false);
        break;
    default:
        break;
    }
}

/// Every member of the component that names a property of the entity.
void setSettings(Interface& host, entity e, const JsonRegistry& file, const std::string& key,
                 const char* name) {
    if (!file.has(key, name)) return;
    const JsonComponent component = file.get(key, name);
    const rapidjson::Value& object = component.value();
    if (!object.IsObject()) return;
    const auto members = object.FindMember("members");
    if (members == object.MemberEnd() || !members->value.IsObject()) return;
    for (const auto& member : members->value.GetObject())
        setFromMember(host, e, component, member.name.GetString(), member.value);
}

/// The rotation qz * qy * qx as angles about X, Y and Z (rad).
TmEulerRotation anglesOf(const Tumbra::Math::Quaterniond& q) {
    const Tumbra::Math::Matrix3d m = glm::mat3_cast(q);
    // m = Rz * Ry * Rx: row 2 (column-major m[column][row]) holds -sin(y).
    const double y = std::asin(std::clamp(-m[0][2], -1.0, 1.0));
    return {std::atan2(m[1][2], m[2][2]), y, std::atan2(m[0][1], m[0][0])};
}

void setShape(Interface& host, entity marker, const JsonComponent& shape) {
    const std::string type = shape.getString("type", "");
    for (const auto& [name, value] : kShapes)
        if (type == name) (void)host.setEnum(marker, "shapeType", value, false);
    (void)host.setLinear3(marker, "shapeExtents", shape.getVector("extents"), false);
    (void)host.setLinear(marker, "shapeRadius", shape.getDouble("radius", 0.0), false);
    (void)host.setLinear(marker, "shapeRadiusEnd", shape.getDouble("radiusEnd", 0.0), false);
    (void)host.setLinear(marker, "shapeLength", shape.getDouble("length", 0.0), false);
    (void)host.setLinear3(marker, "shapeOffset", shape.getVector("offset"), false);
    (void)host.setAngular3(marker, "shapeRotation", anglesOf(shape.getQuaternion("rotation")),
                           false);
}

/// The rigid record holds each damping times the air density, which the
/// settings copied as they stand: divided back here. At air density 0 the
/// record holds nothing of them, and they are left.
void setDampings(Interface& host, entity marker, const JsonRegistry& file, const std::string& key) {
    if (!file.has(key, "RigidComponent")) return;
    const double air = host.getScalar(marker, "airDensity");
    if (air == 0.0) return;
    const JsonComponent rigid = file.get(key, "RigidComponent");
    for (const char* name : {"linearDamping", "angularDamping"})
        if (rigid.has(name))
            (void)host.setScalar(marker, name, rigid.getDouble(name, 0.0) / air, false);
}

void setMarker(Interface& host, entity marker, const JsonRegistry& file, const std::string& key) {
    setDampings(host, marker, file, key);
    if (file.has(key, "GeometryDescriptionComponent"))
        setShape(host, marker, file.get(key, "GeometryDescriptionComponent"));
    if (file.has(key, "LimitComponent") &&
        file.get(key, "LimitComponent").getBoolean("enabled", false)) {
        const JsonComponent limit = file.get(key, "LimitComponent");
        (void)host.setAngular3(marker, "limitRange",
                               {limit.getDouble("twist", 0.0), limit.getDouble("swing1", 0.0),
                                limit.getDouble("swing2", 0.0)},
                               false);
    }
    if (file.has(key, "RestComponent"))
        (void)host.setMatrix(marker, "inputMatrix",
                             file.get(key, "RestComponent").getMatrix("matrix"), false);
    if (file.has(key, "ColorComponent"))
        (void)host.setColor(marker, "color", file.get(key, "ColorComponent").getColor("value"),
                            false);
}

/// The key of the scene the entity of that key belongs to; empty without one.
std::string sceneOf(const JsonRegistry& file, const std::string& key) {
    return file.has(key, "SceneComponent") ? file.get(key, "SceneComponent").getEntity("entity")
                                           : std::string();
}

/// What the reader makes, in the file's order: the solvers that hold
/// markers, and those markers.
std::vector<std::pair<std::string, TmArchetype>> toMake(const rapidjson::Value& entities,
                                                        const JsonRegistry& file) {
    std::set<std::string> scenes;
    for (const auto& member : entities.GetObject()) {
        const std::string key = member.name.GetString();
        if (file.has(key, "MarkerUIComponent")) scenes.insert(sceneOf(file, key));
    }
    std::vector<std::pair<std::string, TmArchetype>> made;
    for (const auto& member : entities.GetObject()) {
        const std::string key = member.name.GetString();
        if (file.has(key, "SolverComponent") && scenes.contains(key))
            made.emplace_back(key, TmArchetype::kSolver);
        else if (file.has(key, "MarkerUIComponent") &&
                 file.has(sceneOf(file, key), "SolverComponent"))
            made.emplace_back(key, TmArchetype::kMarker);
    }
    return made;
}

/// The entity the member names, when it was made here.
entity madeFor(const Made& made, const JsonRegistry& file, const std::string& key,
               const char* component) {
    if (!file.has(key, component)) return Tumbra::ecs::null;
    const auto found = made.find(file.get(key, component).getEntity("entity"));
    return found == made.end() ? Tumbra::ecs::null : found->second;
}

/// Parents, assigns and sets up every entity made.
void build(Interface& host, const JsonRegistry& file, const Made& made) {
    for (const auto& [key, e] : made) {
        const entity scene = madeFor(made, file, key, "SceneComponent");
        const entity parent = madeFor(made, file, key, "ParentComponent");
        if (parent != Tumbra::ecs::null) (void)host.setParent(e, parent);
        if (scene != Tumbra::ecs::null && scene != e) (void)host.assign(e, scene);
        for (const char* name : kSettings) setSettings(host, e, file, key, name);
        if (file.has(key, "MarkerUIComponent")) setMarker(host, e, file, key);
    }
}

}  // namespace

entity openSceneFile(Interface& host, const std::string& fname) {
    std::string why;
    const std::optional<std::string> text = readText(fname, why);
    if (!text) {
        std::cerr << "cannot open the scene file " << fname << ": " << why << '\n';
        return Tumbra::ecs::null;
    }
    rapidjson::Document document;
    document.Parse(text->c_str(), text->size());
    if (document.HasParseError()) {
        std::cerr << "the scene file " << fname << " is no JSON document: "
                  << rapidjson::GetParseError_En(document.GetParseError()) << " at byte "
                  << document.GetErrorOffset() << '\n';
        return Tumbra::ecs::null;
    }
    if (!document.IsObject() || !document.HasMember("schema") || !document["schema"].IsString() ||
        std::string_view(document["schema"].GetString()) != "tumbra-1.0" ||
        !document.HasMember("entities") || !document["entities"].IsObject()) {
        std::cerr << "the scene file " << fname << " is no tumbra-1.0 document\n";
        return Tumbra::ecs::null;
    }
    const JsonRegistry file(document);
    Made made;
    entity first = Tumbra::ecs::null;
    for (const auto& [key, kind] : toMake(document["entities"], file)) {
        const std::string name = file.has(key, "NameComponent")
                                     ? file.get(key, "NameComponent").getString("value", "")
                                     : std::string();
        made[key] = host.create(kind, name, Tumbra::ecs::null);
        if (kind == TmArchetype::kSolver && first == Tumbra::ecs::null) first = made[key];
    }
    if (first == Tumbra::ecs::null) {
        std::cerr << "the scene file " << fname << " holds no solver\n";
        return Tumbra::ecs::null;
    }
    build(host, file, made);
    (void)TmSetCurrentScene(first);
    return first;
}

}  // namespace Sample
