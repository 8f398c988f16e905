#include "character.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "core/api/hierarchy.h"
#include "core/api/host.h"
#include "core/api/scene.h"
#include "core/api/scene_transforms.h"
#include "core/host/host_interface.h"
#include "core/math/types.h"
#include "core/shared/euler_rotation.h"
#include "core/shared/mesh.h"

namespace Sample {

namespace {

using Tumbra::ecs::entity;
using Tumbra::Math::Vector3d;

enum class Shape : short { kBox = 0, kSphere = 1, kCapsule = 2 };

/// One body part: its name, parent (an index into the list, -1 the solver),
/// shape and size (cm), rest position (cm) and joint range (rad per axis).
struct Part {
    const char* name;
    int parent;
    Shape shape;
    Vector3d size;  ///< box extents; sphere (radius); capsule (radius, length)
    Vector3d at;
    Vector3d range;
};

constexpr double kLift = 40.0;            ///< cm the feet start above the ground
constexpr double kHalfGround = 500.0;     ///< cm
constexpr double kLimitTolerance = 0.1;   ///< rad
constexpr double kGroundTolerance = 2.0;  ///< cm a shape may sink into the ground
constexpr double kDriveStiffness = 50.0;

const Part kParts[] = {
    {"pelvis", -1, Shape::kBox, {30, 14, 20}, {0, 100, 0}, {0, 0, 0}},
    {"spine", 0, Shape::kBox, {26, 18, 16}, {0, 118, 0}, {0.3, 0.3, 0.3}},
    {"chest", 1, Shape::kBox, {32, 22, 18}, {0, 140, 0}, {0.3, 0.3, 0.3}},
    {"neck", 2, Shape::kSphere, {5, 0, 0}, {0, 158, 0}, {0.4, 0.4, 0.4}},
    {"head", 3, Shape::kSphere, {11, 0, 0}, {0, 174, 0}, {0.4, 0.4, 0.4}},
    {"upperArmL", 2, Shape::kCapsule, {5, 20, 0}, {-32, 145, 0}, {0.8, 0.8, 0.8}},
    {"lowerArmL", 5, Shape::kCapsule, {4, 20, 0}, {-62, 145, 0}, {0.2, 0.2, 1.2}},
    {"upperArmR", 2, Shape::kCapsule, {5, 20, 0}, {32, 145, 0}, {0.8, 0.8, 0.8}},
    {"lowerArmR", 7, Shape::kCapsule, {4, 20, 0}, {62, 145, 0}, {0.2, 0.2, 1.2}},
    {"thighL", 0, Shape::kBox, {13, 36, 13}, {-10, 72, 0}, {0.6, 0.3, 0.3}},
    {"shinL", 9, Shape::kBox, {11, 36, 11}, {-10, 34, 0}, {1.0, 0.1, 0.1}},
    {"footL", 10, Shape::kBox, {10, 6, 10}, {-10, 10, 5}, {0.4, 0.2, 0.2}},
    {"thighR", 0, Shape::kBox, {13, 36, 13}, {10, 72, 0}, {0.6, 0.3, 0.3}},
    {"shinR", 12, Shape::kBox, {11, 36, 11}, {10, 34, 0}, {1.0, 0.1, 0.1}},
    {"footR", 13, Shape::kBox, {10, 6, 10}, {10, 10, 5}, {0.4, 0.2, 0.2}},
};

Tumbra::Host::Interface& host() {
    return *TmGetHostInterface();
}

bool succeeded(TmStatus status, const std::string& what) {
    if (status == TmStatus::kSuccess) return true;
    std::cerr << what << " failed with status " << static_cast<int>(status) << '\n';
    return false;
}

/// A member of the solver under the parent; null when a step fails.
entity member(TmArchetype archetype, const std::string& name, entity solver, entity parent) {
    const entity e = TmSceneCreate(archetype, name, parent);
    if (!succeeded(TmSceneSetParent(e, parent), "parenting " + name) ||
        !succeeded(TmSceneAssign(e, solver), "assigning " + name))
        return Tumbra::ecs::null;
    return e;
}

bool shape(entity marker, const Part& part) {
    Tumbra::Host::Interface& h = host();
    TmStatus status = h.setEnum(marker, "shapeType", static_cast<short>(part.shape), false);
    if (part.shape == Shape::kBox) {
        if (status == TmStatus::kSuccess)
            status = h.setLinear3(marker, "shapeExtents", part.size, false);
    } else {
        if (status == TmStatus::kSuccess)
            status = h.setLinear(marker, "shapeRadius", part.size.x, false);
        if (part.shape == Shape::kCapsule && status == TmStatus::kSuccess)
            status = h.setLinear(marker, "shapeLength", part.size.y, false);
    }
    return succeeded(status, std::string("shaping ") + part.name);
}

bool joint(entity marker, const Part& part) {
    if (part.parent < 0) return true;
    Tumbra::Host::Interface& h = host();
    TmStatus status = h.setAngular3(
        marker, "limitRange", TmEulerRotation{part.range.x, part.range.y, part.range.z}, false);
    if (status == TmStatus::kSuccess)
        status = h.setScalar(marker, "angularStiffness", kDriveStiffness, false);
    return succeeded(status, std::string("limiting ") + part.name);
}

Tumbra::Math::Matrix4d translation(const Vector3d& at) {
    Tumbra::Math::Matrix4d m(1.0);
    m[3] = Tumbra::Math::Vector4d(at, 1.0);
    return m;
}

/// The rotation angle (rad) of the child in its parent's frame, at the frame
/// against the rest frame.
double bend(const Tumbra::Math::Matrix4d& parent, const Tumbra::Math::Matrix4d& child,
            const Tumbra::Math::Matrix4d& parentRest, const Tumbra::Math::Matrix4d& childRest) {
    using namespace Tumbra::Math;
    const Quaterniond now = glm::quat_cast(Matrix3d(inverse(parent) * child));
    const Quaterniond rest = glm::quat_cast(Matrix3d(inverse(parentRest) * childRest));
    const Quaterniond turn = glm::inverse(rest) * now;
    return 2.0 * std::acos(std::min(1.0, std::abs(turn.w)));
}

/// How far the part's shape reaches below the ground (y = 0) at the world
/// matrix, cm; negative when it is above. A capsule lies along its X axis.
double depthBelowGround(const Part& part, const Tumbra::Math::Matrix4d& m) {
    // The reach of a local axis along world Y.
    const auto reach = [&m](int axis, double half) { return std::abs(m[axis].y) * half; };
    double below = 0.0;
    if (part.shape == Shape::kBox)
        below = reach(0, part.size.x / 2) + reach(1, part.size.y / 2) + reach(2, part.size.z / 2);
    else if (part.shape == Shape::kSphere)
        below = part.size.x;
    else
        below = reach(0, part.size.y / 2) + part.size.x;
    return below - m[3].y;
}

}  // namespace

entity addGround(entity solver) {
    const entity e = member(TmArchetype::kEnvironment, "ground", solver, solver);
    if (e == Tumbra::ecs::null) return e;
    TmMesh mesh;
    for (const auto& [x, z] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        mesh.vertices.emplace_back(x * kHalfGround, 0.0, z * kHalfGround);
    mesh.indices = {0, 2, 1, 0, 3, 2};
    return succeeded(host().setMesh(e, "inputGeometry", mesh, false), "the ground's mesh")
               ? e
               : Tumbra::ecs::null;
}

Character buildCharacter() {
    const entity solver = TmSceneCreate(TmArchetype::kSolver, "solver", Tumbra::ecs::null);
    const entity ground = addGround(solver);
    if (ground == Tumbra::ecs::null) return {solver, ground, {}};
    return addCharacter(solver, ground, 0.0);
}

Character addCharacter(entity solver, entity ground, double lift) {
    Character character{solver, ground, {}};
    std::vector<entity> made;
    for (const Part& part : kParts) {
        const entity parent =
            part.parent < 0 ? character.solver : made[static_cast<std::size_t>(part.parent)];
        const entity marker = member(TmArchetype::kMarker, part.name, character.solver, parent);
        if (marker == Tumbra::ecs::null || !shape(marker, part) || !joint(marker, part) ||
            !succeeded(host().setMatrix(marker, "inputMatrix",
                                        translation(part.at + Vector3d(0, kLift + lift, 0)), false),
                       std::string("placing ") + part.name))
            return character;
        made.push_back(marker);
    }
    character.markers = made;
    return character;
}

void showFrame(entity solver, int frame) {
    Tumbra::Host::Interface& h = host();
    h.setAbsoluteFrame(frame);
    (void)h.setTime(solver, "currentTime", (frame + 0.5) / h.getPlaybackRate(), false);
    (void)h.getInteger(solver, "startState");
}

void showFrame(const Character& character, int frame) {
    showFrame(character.solver, frame);
}

std::vector<std::string> frameRows(const Character& character, int frame) {
    std::vector<std::string> rows;
    for (const entity marker : character.markers) {
        const Tumbra::Math::Matrix4d m = TmSceneGetOutputMatrix(marker, character.solver);
        const Tumbra::Math::Quaterniond q = glm::quat_cast(Tumbra::Math::Matrix3d(m));
        char numbers[256];
        std::snprintf(numbers, sizeof numbers, "%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g", m[3].x,
                      m[3].y, m[3].z, q.w, q.x, q.y, q.z);
        rows.push_back(std::to_string(frame) + ',' + TmSceneGetPath(marker) + ',' + numbers);
    }
    return rows;
}

double deepestBelowGround(const Character& character) {
    double deepest = 0.0;
    for (std::size_t i = 0; i < character.markers.size(); ++i)
        deepest = std::max(deepest,
                           depthBelowGround(kParts[i], TmSceneGetOutputMatrix(character.markers[i],
                                                                              character.solver)));
    return deepest;
}

bool restsInsideLimits(const Character& character) {
    bool inside = true;
    for (std::size_t i = 0; i < character.markers.size(); ++i) {
        const Part& part = kParts[i];
        const entity marker = character.markers[i];
        const Tumbra::Math::Matrix4d m = TmSceneGetOutputMatrix(marker, character.solver);
        if (m[3].y < -kGroundTolerance) {
            std::cerr << part.name << " is below the ground at " << m[3].y << " cm\n";
            inside = false;
        }
        if (part.parent < 0) continue;
        const entity parent = character.markers[static_cast<std::size_t>(part.parent)];
        const double angle = bend(TmSceneGetOutputMatrix(parent, character.solver), m,
                                  TmSceneGetRestMatrix(parent, character.solver),
                                  TmSceneGetRestMatrix(marker, character.solver));
        const double limit = std::sqrt(Tumbra::Math::dot(part.range, part.range));
        if (angle > limit + kLimitTolerance) {
            std::cerr << part.name << " bends " << angle << " rad, beyond its limit " << limit
                      << '\n';
            inside = false;
        }
    }
    return inside;
}

}  // namespace Sample
