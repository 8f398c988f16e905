#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/components/field_table.h"
#include "core/ecs/entity.h"

/// The axis to mirror across: world axes mirror rest positions, origin axes
/// positions taken from the entity's origin matrix.
enum class TmSymmetryAxis : std::int32_t {
    kWorldX = 0,
    kWorldY = 1,
    kWorldZ = 2,
    kOriginX = 3,
    kOriginY = 4,
    kOriginZ = 5,
    kSymmetryAxisLast = 6,  ///< given to a search: the axis of the settings
};

/// Settings and results of the symmetry search.
struct TmSymmetry {
    std::unordered_map<Tumbra::ecs::entity, double> distances;
    bool enabled = true;
    float radius = 0.5f;
    std::int32_t candidateCount = 0;  ///< found by the last search
    TmSymmetryAxis axis = TmSymmetryAxis::kOriginX;
};

/// Scripts set the search; its results are read-only.
template <>
struct TmFieldTable<TmSymmetry> {
    using C = TmSymmetry;
    static constexpr std::tuple kFields{
        TmComponentField("distances", &C::distances).readOnly(),
        TmComponentField("enabled", &C::enabled),
        TmComponentField("radius", &C::radius),
        TmComponentField("candidateCount", &C::candidateCount).readOnly(),
        TmComponentField("axis", &C::axis),
    };
};
