#pragma once

#include <array>
#include <cstdint>

#include "core/shared/enums.h"
#include "scene/archetype/archetype_base.h"

namespace Tumbra::Archetypes {

/// What names an archetype object: its type name, schema file and icon cell.
struct ArchetypeInfo {
    TmArchetype bit;
    const char* typeName;
    const char* definition;
    std::uint32_t icon;
};

inline constexpr std::uint32_t kBaseIcon = iconCell(18, 1);

/// Every archetype, by ascending bit.
inline constexpr std::array<ArchetypeInfo, 21> kArchetypes{{
    {TmArchetype::kSolver, "kSolver", "tmSolver.json", iconCell(25, 0)},
    {TmArchetype::kGroup, "kGroup", "tmGroup.json", iconCell(23, 23)},
    {TmArchetype::kMarker, "kMarker", "tmMarker.json", iconCell(18, 24)},
    {TmArchetype::kEnvironment, "kEnvironment", "tmEnvironment.json", kBaseIcon},
    {TmArchetype::kCharacter, "kCharacter", "tmCharacter.json", kBaseIcon},
    {TmArchetype::kCollisionGroup, "kCollisionGroup", "tmCollisionGroup.json", kBaseIcon},
    {TmArchetype::kPinConstraint, "kPinConstraint", "tmPinConstraint.json", iconCell(19, 13)},
    {TmArchetype::kDistanceConstraint, "kDistanceConstraint", "tmDistanceConstraint.json",
     kBaseIcon},
    {TmArchetype::kFixedConstraint, "kFixedConstraint", "tmFixedConstraint.json", kBaseIcon},
    {TmArchetype::kEndEffector, "kEndEffector", "tmEndEffector.json", kBaseIcon},
    {TmArchetype::kPiece, "kPiece", "tmPiece.json", kBaseIcon},
    {TmArchetype::kNote, "kNote", "tmNote.json", iconCell(26, 12)},
    {TmArchetype::kAnimationClip, "kAnimationClip", "tmAnimationClip.json", iconCell(25, 11)},
    {TmArchetype::kSimulationClip, "kSimulationClip", "tmSimulationClip.json", iconCell(25, 11)},
    {TmArchetype::kAnimationTrack, "kAnimationTrack", "tmAnimationTrack.json", iconCell(25, 12)},
    {TmArchetype::kSimulationTrack, "kSimulationTrack", "tmSimulationTrack.json", iconCell(25, 12)},
    {TmArchetype::kInstrument, "kInstrument", "tmInstrument.json", kBaseIcon},
    {TmArchetype::kCluster, "kCluster", "tmCluster.json", kBaseIcon},
    {TmArchetype::kGlobalTime, "kGlobalTime", "tmGlobalTime.json", kBaseIcon},
    {TmArchetype::kCamera, "kCamera", "tmCamera.json", iconCell(23, 12)},
    {TmArchetype::kViewport, "kViewport", "tmViewport.json", iconCell(25, 11)},
}};

/// The row of one archetype bit; a value without a row does not compile
/// where it is asked for at compile time (a constexpr initialiser).
constexpr ArchetypeInfo info(TmArchetype bit) {
    for (const ArchetypeInfo& row : kArchetypes)
        if (row.bit == bit) return row;
    throw "not an archetype bit";
}

}  // namespace Tumbra::Archetypes
