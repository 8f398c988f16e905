#include "python/bindings/scene_module.h"

#include <filesystem>
#include <string>

#include "core/context/registry.h"
#include "python/bindings/casters.h"
#include "scene/connections/connections.h"
#include "scene/connections/membership.h"
#include "scene/dot/scene_to_dot.h"
#include "scene/entities/create.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/entity_flags.h"
#include "scene/entities/names.h"
#include "scene/frames/frames.h"
#include "scene/hierarchy/parenting.h"
#include "scene/hierarchy/symmetry.h"
#include "scene/selection/selection_set.h"
#include "scene/states/destruction.h"
#include "scene/states/dirty.h"
#include "scene/states/duplicate.h"
#include "scene/states/entity_state.h"
#include "scene/states/removal.h"
#include "scene/states/tags.h"
#include "scene/transforms/buffer_matrices.h"
#include "scene/transforms/final_matrix.h"
#include "scene/transforms/matrix_queries.h"
#include "scene/transforms/scale_mapping.h"

// A parameter `scene` that defaults to the null entity means the current
// scene. Functions without argument names take positional arguments only.
// An entity without the component a function reads (a frame function given
// a non-solver, the members-dirty functions given a non-solver) raises
// RuntimeError from the registry; nothing is read or written.

namespace Tumbra::Bindings::scene {

namespace py = pybind11;

namespace {

using ecs::entity;
using Math::Matrix4d;
using Math::Vector3d;

const entity kNull{ecs::null};

std::uint32_t& membersDirty(entity e) {
    return TmRegistry.get<TmMembersDirty>(e).value;
}

/// Registers the own functions and the frame functions.
void defineFrames(py::module_& m) {
    m.def("toDot", [](const std::string& path, TmGraphType type) {
        return Scene::toDot(std::filesystem::path(path), type);
    });
    m.def("isMembersDirty", [](entity e, MembersDirtyFlags flags) {
        return (membersDirty(e) & static_cast<std::uint32_t>(flags)) != 0;
    });
    m.def("setMembersDirty", [](entity e, MembersDirtyFlags flags) {
        membersDirty(e) |= static_cast<std::uint32_t>(flags);
    });
    m.def("unsetMembersDirty", [](entity e, MembersDirtyFlags flags) {
        membersDirty(e) &= ~static_cast<std::uint32_t>(flags);
    });
    m.def("getCurrent", &Scene::getCurrentScene);
    m.def("setCurrent", &Scene::setCurrentScene);
    m.def("getCurrentFrame", &Scene::getCurrentFrame, py::arg("scene") = kNull,
          "Get the current frame");
    m.def("getCurrentIndex", &Scene::getCurrentIndex, py::arg("scene") = kNull,
          "Get the current index");
    m.def("getSimulationFrame", &Scene::getSimulationFrame, py::arg("scene") = kNull,
          "Get the current simulation frame");
    m.def("setSimulationFrame", &Scene::setSimulationFrame, py::arg("frame"),
          py::arg("scene") = kNull, "Set the current simulation frame");
    m.def("getSimulationFrameTarget", &Scene::getSimulationFrameTarget, py::arg("scene") = kNull);
    m.def("setSimulationFrameTarget", &Scene::setSimulationFrameTarget, py::arg("frame"),
          py::arg("scene") = kNull);
    m.def("setCurrentFrame", &Scene::setCurrentFrame, py::arg("frame"), py::arg("scene") = kNull,
          "Set the current time");
    m.def("setCurrentIndex", &Scene::setCurrentIndex, py::arg("index"), py::arg("scene"),
          "Set the current index");
}

void defineEntities(py::module_& m) {
    m.def("assign", &Scene::assign, py::arg("member"), py::arg("of"));
    m.def("unassign", &Scene::unassign, py::arg("member"), py::arg("of"));
    m.def("ls", &Scene::ls, py::arg("archetype") = TmArchetype::kAny, py::arg("defaults") = false);
    m.def(
        "getName", [](entity e) { return Scene::nameQuery(e, &Scene::getName); }, py::arg("entity"),
        "Name of this entity");
    m.def(
        "getPath", [](entity e) { return Scene::nameQuery(e, &Scene::getPath); }, py::arg("entity"),
        "Path of this entity, if any");
    m.def(
        "getShortestPath", [](entity e) { return Scene::nameQuery(e, &Scene::getShortestPath); },
        py::arg("entity"), "Shortest path of this entity, if any");
    m.def("getEvaluationStatus", &Scene::getEvaluationStatus, py::arg("entity"),
          "Status of latest evaluation");
    m.def("getDefault", &Scene::getDefault, py::arg("default"), "Get this default entity");
    m.def("getIncoming", &Scene::getIncoming, py::arg("entity"), py::arg("propertyName"),
          "Get incoming properties to this property");
    m.def("getOutgoing", &Scene::getOutgoing, py::arg("entity"), py::arg("propertyName"));
    m.def("create", &Scene::create, py::arg("archetype"), py::arg("name"),
          py::arg("parent") = kNull, "Create this archetype");
    m.def("duplicate", &Scene::duplicate, py::arg("entity"), "Duplicate this entity");
    m.def("destroy", &Scene::destroy);
}

void defineFlags(py::module_& m) {
    m.def("setEnabled", &Scene::setEnabled, py::arg("entity"), py::arg("value") = true);
    m.def("setInternal", &Scene::setInternal, py::arg("entity"), py::arg("value") = true);
    m.def("setTransient", &Scene::setTransient, py::arg("entity"), py::arg("value") = true);
    m.def("setInitialised", &Scene::setInitialised, py::arg("entity"));
    m.def("isEnabled", &Scene::isEnabled);
    m.def("isDisabled", [](entity e) { return !Scene::isEnabled(e); });
    m.def("isDefault", &Scene::isDefault, "Is it a default entity?");
    m.def("isInternal", &Scene::isInternal, "Is it an internal entity?");
    m.def("isTransient", &Scene::isTransient, "Is it a transient entity?");
    m.def("isInitialised", &Scene::isInitialised, "Is the entity initialised?");
    m.def("valid", &Scene::valid, "Is entity valid?");
    m.def(
        "invalid", [](entity e) { return !Scene::valid(e); }, "Is entity invalid?");
    m.def("connect", &Scene::connect);
    m.def("disconnect", &Scene::disconnect);
    m.def("removed", &Scene::isRemoved, "Is entity removed?");
    m.def("remove", &Scene::remove, "Tag entity as removed (but not destroyed)");
    m.def("unremove", &Scene::unremove, "Entity is no longer removed");
}

void defineSelection(py::module_& m) {
    m.def("select", &Scene::select, py::arg("entity"), py::arg("append") = false);
    m.def("deselect", &Scene::deselect, py::arg("entity"));
    m.def("deselectAll", &Scene::deselectAll);
    m.def("getSelection", &Scene::getSelection, py::arg("archetype") = TmArchetype::kAny);
    m.def("setSelection", &Scene::setSelection, py::arg("entities"));
    m.def("getSelectionState", &Scene::getSelectionState);
}

void defineMatrices(py::module_& m) {
    m.def("getOriginMatrix", [](entity e) { return Scene::originMatrix(e); });
    m.def("getScaleMatrix", [](entity e) { return Scene::scaleMatrix(e); });
    m.def("getRestMatrix", [](entity e, entity s) { return Matrix4d(Scene::restMatrix(e, s)); });
    m.def("getScaledRestMatrix", [](entity e, entity s) { return Scene::scaledRestMatrix(e, s); });
    m.def("getShapeMatrix", [](entity e, entity s) { return Scene::shapeMatrix(e, s); });
}

void defineHierarchy(py::module_& m) {
    m.def("getParent", &Scene::getParent, py::arg("child"));
    m.def("getChildren", &Scene::getChildren);
    m.def("getGroup", &Scene::getGroup);
    m.def("getCharacter", &Scene::getCharacter);
    m.def("getPivot", &Scene::pivot);
    m.def("getScenes", &Scene::getScenes);
    m.def("setParent", &Scene::setParent);
}

void defineScale(py::module_& m) {
    using VectorScale = Vector3d (*)(const Vector3d&, entity);
    m.def("toRenderScale", static_cast<VectorScale>(&Scene::toRenderScale), py::arg("position"),
          py::arg("scene"));
    m.def("toPhysicalScale", static_cast<VectorScale>(&Scene::toPhysicalScale), py::arg("position"),
          py::arg("scene"));
    m.def(
        "toRenderScale", [](const Matrix4d& mtx, entity s) { return Scene::toRenderScale(mtx, s); },
        py::arg("mtx"), py::arg("scene"));
    m.def(
        "toPhysicalScale",
        [](const Matrix4d& mtx, entity s) { return Scene::toPhysicalScale(mtx, s); },
        py::arg("mtx"), py::arg("scene"));
    m.def("mapToRender", &Scene::mapToRender, py::arg("mtx"), py::arg("scene") = kNull);
}

void defineSearches(py::module_& m) {
    m.def("getRoots", &Scene::roots);
    m.def("getRoot", &Scene::root);
    m.def("isRoot", [](entity e) { return Scene::getParent(e) == ecs::null; });
    m.def("findByName", &Scene::findByName, py::arg("name"), py::arg("arch") = TmArchetype::kAny);
    m.def("findBranch", &Scene::findBranch);
    m.def("findHierarchy", &Scene::findHierarchy);
    m.def("findParenthood", &Scene::findParenthood);
    m.def("findMembers", &Scene::findMembers, py::arg("entity"),
          py::arg("arch") = TmArchetype::kAny, py::arg("enabledOnly") = false);
    m.def("findMemberOf", &Scene::findMemberOf, py::arg("entity"),
          py::arg("arch") = TmArchetype::kAny);
    m.def("findSymmetrical", &Scene::findSymmetrical, py::arg("entity"),
          py::arg("axis") = TmSymmetryAxis::kSymmetryAxisLast);
    m.def("isMemberOf", &Scene::isMemberOf, py::arg("member"), py::arg("of"));
}

/// The buffer matrices by value; the engine warns on the "Scene" logger when
/// a buffer holds nothing for the entity, and the identity comes back.
void defineBufferMatrices(py::module_& m) {
    m.def(
        "animationMatrix",
        [](entity e, entity s) { return Matrix4d(Scene::animationMatrix(e, s)); },
        py::arg("entity"), py::arg("scene"));
    m.def(
        "simulationMatrix",
        [](entity e, entity s) { return Matrix4d(Scene::simulationMatrix(e, s)); },
        py::arg("entity"), py::arg("scene"));
    m.def(
        "outputMatrix", [](entity e, entity s) { return Matrix4d(Scene::outputMatrix(e, s)); },
        py::arg("entity"), py::arg("scene"));
    m.def(
        "finalMatrix", [](entity e) { return Scene::finalMatrix(e); }, py::arg("entity"));
    m.def("enabled", &Scene::isEnabled);
    m.def("disabled", [](entity e) { return !Scene::isEnabled(e); });
}

}  // namespace

void init(py::module_& root) {
    py::module_ m = root.def_submodule("scene", "Scene module");
    defineFrames(m);
    defineEntities(m);
    defineFlags(m);
    defineSelection(m);
    defineMatrices(m);
    defineHierarchy(m);
    defineScale(m);
    defineSearches(m);
    defineBufferMatrices(m);
}

}  // namespace Tumbra::Bindings::scene
