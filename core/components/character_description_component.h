#pragma once

#include <cstdint>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"
#include "core/math/types.h"

/// Where a character's centre-of-mass target comes from.
enum class TmComTargetType : std::int16_t {
    kManual = 0,  ///< `comManualTarget`
    kAutomatic = 1,
};

template <>
struct TmEnumNames<TmComTargetType> {
    static constexpr TmEnumName<TmComTargetType> kNames[] = {
        {TmComTargetType::kManual, "Manual"}, {TmComTargetType::kAutomatic, "Automatic"}};
    static constexpr const char* kOther = "Unknown";
};

/// The settings of a character's whole-body-control program, copied from its
/// properties at its start state.
struct TmCharacterDescriptionComponent {
    bool enabled = true;  ///< not written by the character's computes
    std::int32_t substeps = 2;
    double maxTime = 0.1;  ///< s per iteration
    std::int32_t maxIterations = 100;
    double directTrackingTaskWeight = 0.001;
    double directTrackingTaskWeightExternal = 1.0;
    double directTrackingTaskWeightControllable = 10.0;
    double directTrackingTaskWeightFeet = 0.001;
    double directTrackingTaskKp = 10.0;
    double directTrackingTaskKd = 10.0;
    double comAccelerationTaskWeight = 100.0;
    bool enableExternalForces = false;
    TmComTargetType comTargetType = TmComTargetType::kAutomatic;
    double balanceTrackRatio = 0.5;  ///< 0 to 1
    bool comIgnoreHeight = true;
    Tumbra::Math::Vector3d comManualTarget{0.0};  ///< scene units
    Tumbra::Math::Vector3d comKp{20.0};
    Tumbra::Math::Vector3d comKd{8.0};
};

template <>
struct TmFieldTable<TmCharacterDescriptionComponent> {
    using C = TmCharacterDescriptionComponent;
    static constexpr std::tuple kFields{
        TmComponentField("enabled", &C::enabled),
        TmComponentField("substeps", &C::substeps),
        TmComponentField("maxTime", &C::maxTime).inUnit("s"),
        TmComponentField("maxIterations", &C::maxIterations),
        TmComponentField("directTrackingTaskWeight", &C::directTrackingTaskWeight),
        TmComponentField("directTrackingTaskWeightExternal", &C::directTrackingTaskWeightExternal),
        TmComponentField("directTrackingTaskWeightControllable",
                         &C::directTrackingTaskWeightControllable),
        TmComponentField("directTrackingTaskWeightFeet", &C::directTrackingTaskWeightFeet),
        TmComponentField("directTrackingTaskKp", &C::directTrackingTaskKp),
        TmComponentField("directTrackingTaskKd", &C::directTrackingTaskKd),
        TmComponentField("comAccelerationTaskWeight", &C::comAccelerationTaskWeight),
        TmComponentField("enableExternalForces", &C::enableExternalForces),
        TmComponentField("comTargetType", &C::comTargetType),
        TmComponentField("balanceTrackRatio", &C::balanceTrackRatio).between(0, 1),
        TmComponentField("comIgnoreHeight", &C::comIgnoreHeight),
        TmComponentField("comManualTarget", &C::comManualTarget).inUnit("scene units"),
        TmComponentField("comKp", &C::comKp),
        TmComponentField("comKd", &C::comKd),
    };
};
