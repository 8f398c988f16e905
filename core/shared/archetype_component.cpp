#include "core/shared/archetype_component.h"

#include <array>
#include <utility>

#include "core/context/registry.h"

namespace Tumbra::Archetypes {

namespace {

constexpr std::array<std::pair<TmArchetype, std::string_view>, 21> kNames{{
    {TmArchetype::kSolver, "tmSolver"},
    {TmArchetype::kGroup, "tmGroup"},
    {TmArchetype::kMarker, "tmMarker"},
    {TmArchetype::kEnvironment, "tmEnvironment"},
    {TmArchetype::kCharacter, "tmCharacter"},
    {TmArchetype::kCollisionGroup, "tmCollisionGroup"},
    {TmArchetype::kPinConstraint, "tmPinConstraint"},
    {TmArchetype::kDistanceConstraint, "tmDistanceConstraint"},
    {TmArchetype::kFixedConstraint, "tmFixedConstraint"},
    {TmArchetype::kEndEffector, "tmEndEffector"},
    {TmArchetype::kPiece, "tmPiece"},
    {TmArchetype::kNote, "tmNote"},
    {TmArchetype::kAnimationClip, "tmAnimationClip"},
    {TmArchetype::kSimulationClip, "tmSimulationClip"},
    {TmArchetype::kAnimationTrack, "tmAnimationTrack"},
    {TmArchetype::kSimulationTrack, "tmSimulationTrack"},
    {TmArchetype::kInstrument, "tmInstrument"},
    {TmArchetype::kCluster, "tmCluster"},
    {TmArchetype::kGlobalTime, "tmGlobalTime"},
    {TmArchetype::kCamera, "tmCamera"},
    {TmArchetype::kViewport, "tmViewport"},
}};

}  // namespace

std::string_view typeName(TmArchetype archetype) {
    for (const auto& [bit, name] : kNames) {
        if (bit == archetype) {
            return name;
        }
    }
    return "tmUnknown";
}

TmArchetype archetype(ecs::entity entity) {
    const TmArchetypeComponent* component =
        TmRegistry.valid(entity) ? TmRegistry.try_get<TmArchetypeComponent>(entity) : nullptr;
    return component ? component->value : TmArchetype::kNone;
}

bool isarchetype(ecs::entity entity, TmArchetype mask) {
    return any(archetype(entity) & mask);
}

std::string_view name(ecs::entity entity) {
    return TmRegistry.get<TmArchetypeComponent>(entity).asString();
}

}  // namespace Tumbra::Archetypes
