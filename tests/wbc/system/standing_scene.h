#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/api/hierarchy.h"
#include "core/api/scene.h"
#include "core/buffers/sample_types.h"
#include "core/components/rigid_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/math/transform.h"
#include "core/math/types.h"

// A standing character of 15 box markers in centimetres, y up (pelvis,
// chest, head; arms of upper arm, forearm and hand; legs of thigh, shin
// and foot), a member of its solver and of one character, built through the
// host: an end effector on each sole ("Contact Area", the sole's corners)
// and one on each hand ("Off" until a test turns it on).
namespace WbcScene {

using Tumbra::ecs::entity;
using Tumbra::Math::Vector3d;

struct Bone {
    const char* name;
    int parent;  ///< index of the parent bone, -1 for none
    Vector3d extents;
    Vector3d at;  ///< rest position, cm
};

inline constexpr int kFeet[2] = {11, 14};
inline constexpr int kHands[2] = {5, 8};
/// Half the sole: x and z.
inline constexpr double kSoleX = 5.0;
inline constexpr double kSoleZ = 12.0;

inline const std::array<Bone, 15>& bones() {
    static const std::array<Bone, 15> kBones = {{
        {"pelvis", -1, {30, 14, 20}, {0, 100, 0}},
        {"chest", 0, {32, 30, 18}, {0, 125, 0}},
        {"head", 1, {18, 20, 18}, {0, 158, 0}},
        {"upperArmL", 1, {24, 8, 8}, {-30, 138, 0}},
        {"lowerArmL", 3, {24, 7, 7}, {-55, 138, 0}},
        {"handL", 4, {10, 4, 8}, {-72, 138, 0}},
        {"upperArmR", 1, {24, 8, 8}, {30, 138, 0}},
        {"lowerArmR", 6, {24, 7, 7}, {55, 138, 0}},
        {"handR", 7, {10, 4, 8}, {72, 138, 0}},
        {"thighL", 0, {13, 36, 13}, {-10, 74, 0}},
        {"shinL", 9, {11, 36, 11}, {-10, 38, 0}},
        {"footL", 10, {2 * kSoleX, 6, 2 * kSoleZ}, {-10, 3, 2}},
        {"thighR", 0, {13, 36, 13}, {10, 74, 0}},
        {"shinR", 12, {11, 36, 11}, {10, 38, 0}},
        {"footR", 13, {2 * kSoleX, 6, 2 * kSoleZ}, {10, 3, 2}},
    }};
    return kBones;
}

struct Standing {
    entity solver{Tumbra::ecs::null};
    entity character{Tumbra::ecs::null};
    std::vector<entity> markers;  ///< in the order of bones()
    entity soles[2]{Tumbra::ecs::null, Tumbra::ecs::null};
    entity hands[2]{Tumbra::ecs::null, Tumbra::ecs::null};
};

/// An end effector of the character on the marker.
inline entity effector(Tumbra::Host::Interface& host, const Standing& s, const std::string& name,
                       entity marker, short type) {
    const entity e = TmSceneCreate(TmArchetype::kEndEffector, name, s.character);
    (void)TmSceneAssign(e, s.character);
    (void)TmSceneConnect(marker, "parentMarker", e, "marker");
    (void)host.setEnum(e, "type", type, false);
    return e;
}

/// The character under `solver`, which becomes whole-body control (type 6).
inline Standing build(Tumbra::Host::Interface& host, entity solver) {
    Standing s;
    s.solver = solver;
    (void)host.setEnum(solver, "solverType", 6, false);
    s.character = TmSceneCreate(TmArchetype::kCharacter, "character", solver);
    (void)TmSceneAssign(s.character, solver);
    for (const Bone& bone : bones()) {
        // The root hangs from nothing: the character's root is its marker
        // without a parent.
        const entity parent = bone.parent < 0 ? Tumbra::ecs::entity{Tumbra::ecs::null}
                                              : s.markers[static_cast<std::size_t>(bone.parent)];
        const entity m = TmSceneCreate(TmArchetype::kMarker, bone.name, parent);
        if (bone.parent >= 0) (void)TmSceneSetParent(m, parent);
        (void)TmSceneAssign(m, solver);
        (void)TmSceneAssign(m, s.character);
        (void)host.setEnum(m, "shapeType", 0, false);
        (void)host.setLinear3(m, "shapeExtents", bone.extents, false);
        (void)host.setMatrix(m, "inputMatrix", Tumbra::Math::translationMatrix(bone.at), false);
        s.markers.push_back(m);
    }
    for (int side = 0; side < 2; ++side) {
        const entity foot = s.markers[static_cast<std::size_t>(kFeet[side])];
        s.soles[side] = effector(host, s, side == 0 ? "soleL" : "soleR", foot, 3);
        const double y = -0.5 * bones()[static_cast<std::size_t>(kFeet[side])].extents.y;
        const Vector3d corners[] = {
            {-kSoleX, y, -kSoleZ}, {kSoleX, y, -kSoleZ}, {kSoleX, y, kSoleZ}, {-kSoleX, y, kSoleZ}};
        for (int c = 0; c < 4; ++c)
            (void)host.setLinear3(s.soles[side], "contactSurfacePoint" + std::to_string(c + 1),
                                  corners[c], false);
        const entity hand = s.markers[static_cast<std::size_t>(kHands[side])];
        s.hands[side] = effector(host, s, side == 0 ? "reachL" : "reachR", hand, 0);
    }
    return s;
}

/// The host at the frame, the solver evaluated there (the time half a frame
/// in, so that truncation lands on it).
inline void show(Tumbra::Host::Interface& host, entity solver, int frame) {
    host.setAbsoluteFrame(frame);
    (void)host.setTime(solver, "currentTime", (frame + 0.5) / host.getPlaybackRate(), false);
    (void)host.getInteger(solver, "startState");
}

/// The centre of mass of the markers in the sample, scene units.
inline Vector3d centreOfMass(const Standing& s, const Tumbra::TmSimulationSample& sample) {
    Vector3d moment(0.0);
    double mass = 0.0;
    for (const entity m : s.markers) {
        const auto& rigid = TmRegistry.get<TmRigidComponent>(m);
        moment += static_cast<double>(rigid.mass) *
                  Tumbra::Math::transformPoint(sample.transforms.at(m).matrix, rigid.centerOfMass);
        mass += rigid.mass;
    }
    return moment / mass;
}

}  // namespace WbcScene
