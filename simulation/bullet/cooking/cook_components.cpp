#include "simulation/bullet/cooking/cook_components.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/components/convex_mesh_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/hull_component.h"
#include "core/components/mesh_component.h"
#include "core/components/scale_component.h"
#include "core/context/emplace_each.h"
#include "core/context/registry.h"
#include "core/context/stopwatch.h"
#include "core/logging/loggers.h"
#include "scene/entities/entity_printer.h"
#include "scene/entities/names.h"
#include "simulation/bullet/cooking/create_convex_mesh.h"
#include "simulation/bullet/cooking/triangle_mesh.h"
#include "simulation/cooking/convex_mesh_to_component.h"
#include "simulation/cooking/cooking_report.h"
#include "simulation/cooking/stored_cook.h"
#include "simulation/handles/slots.h"

namespace Tumbra::PhysXSystem {

namespace {

TmLoggingStream& physicsLog(TmLoggingLevel level) {
    return Logging::log(level, TmLoggingName::kPhysicsSystem);
}

/// Whether the piece is cooked from its vertices rather than its stored polygons.
bool cookFromVertices(ecs::entity marker, const TmGeometryDescriptionComponent& description,
                      const TmMeshComponent& piece) {
    if (description.cookInputGeometry) return true;
    if (!Cooking::hasCompleteCook(piece)) {
        physicsLog(TmLoggingLevel::kWarning)
            << "No valid convex mesh data to load, cooking now... " << marker << std::endl;
        return true;
    }
    physicsLog(TmLoggingLevel::kDebug)
        << "Creating convex mesh from previous cook for " << marker << std::endl;
    return false;
}

}  // namespace

void cookConvexMeshComponents(ecs::entity marker) {
    const std::string name = Scene::getName(marker);
    const std::vector<TmMeshComponent>& pieces =
        emplaceMissing<std::vector<TmMeshComponent>>(marker);
    auto& convexMeshes = emplaceMissing<std::vector<TmConvexMeshComponent>>(marker);
    auto& cooked = emplaceMissing<std::vector<ConvexMesh>>(marker);
    auto& hulls = emplaceMissing<std::vector<TmHullComponent>>(marker);
    cooked.clear();
    convexMeshes.clear();
    hulls.clear();
    const TmGeometryDescriptionComponent description =
        TmRegistry.get<TmGeometryDescriptionComponent>(marker);

    Dish& dish = Cooking::dish(marker);
    dish.count = 0;
    dish.name = name;
    for (const TmMeshComponent& piece : pieces) {
        const Stopwatch watch;
        ++dish.count;
        if (piece.vertices.size() < 3) {
            dish.message = "Uh oh, '" + name + "' has less than 3 points!";
        } else if (auto mesh = geometry::createConvexMesh(
                       description, piece, cookFromVertices(marker, description, piece))) {
            cooked.push_back({mesh, piece.hard});
            convexMeshes.push_back(geometry::PxConvexMeshToComponent(*mesh, piece.hard));
            hulls.push_back(geometry::PxConvexMeshToHull(*mesh));
        } else {
            dish.message = "Uh oh, I was unable to cook '" + name + "'";
        }
        if (!dish.message.empty()) physicsLog(TmLoggingLevel::kError) << dish.message << std::endl;
        dish.milliseconds = watch.ms();
    }
}

void cookTriangleMeshComponent(ecs::entity environment) {
    const std::string name = Scene::getName(environment);
    const Math::Vector3d scale = TmRegistry.get<TmScaleComponent>(environment).value;
    const TmMeshComponent& mesh = TmRegistry.get<TmMeshComponent>(environment);
    auto& triangles = emplaceMissing<Physics::TriangleMeshSlot>(environment);

    Dish& dish = Cooking::dish(environment);
    dish.name = name;
    const Stopwatch watch;
    if (mesh.vertices.size() < 3) {
        dish.message = fmt::format("Uh oh, {} only has {} points", name, mesh.vertices.size());
    } else {
        triangles = Physics::TriangleMeshSlot(geometry::createTriangleMesh(mesh, scale));
        if (!triangles) dish.message = fmt::format("Uh oh, I was unable to cook '{}'", name);
    }
    dish.milliseconds = watch.ms();
    dish.count = 1;
}

}  // namespace Tumbra::PhysXSystem
