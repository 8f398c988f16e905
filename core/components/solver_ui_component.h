#pragma once

#include <cstdint>

#include "core/components/field_table.h"
#include "core/math/types.h"

/// The solver-wide defaults that markers and constraints inherit.
struct TmSolverUIComponent {
    std::int16_t maxMassRatio = 0;
    double sceneScale = 1.0;
    Tumbra::Math::Vector3d gravity{0.0, -982.0, 0.0};  ///< scene units per s²
    float linearLimitStiffness = 1e9f;
    float linearLimitDamping = 1e7f;
    float angularLimitStiffness = 1e9f;
    float angularLimitDamping = 1e7f;
    float linearConstraintStiffness = 10000.0f;
    float linearConstraintDamping = 1000.0f;
    float angularConstraintStiffness = 100000.0f;
    float angularConstraintDamping = 10000.0f;
    float linearDriveStiffness = 10000.0f;
    float linearDriveDamping = 1000.0f;
    float angularDriveStiffness = 100000.0f;
    float angularDriveDamping = 10000.0f;
    float contactStiffness = 10000.0f;
    float contactDamping = 1000.0f;
};

/// The scene file writes "enabled" before the fields, as the constant true.
template <>
struct TmFieldTable<TmSolverUIComponent> {
    using C = TmSolverUIComponent;
    static constexpr std::tuple kFields{
        TmComponentField("maxMassRatio", &C::maxMassRatio),
        TmComponentField("linearLimitStiffness", &C::linearLimitStiffness),
        TmComponentField("linearLimitDamping", &C::linearLimitDamping),
        TmComponentField("angularLimitStiffness", &C::angularLimitStiffness),
        TmComponentField("angularLimitDamping", &C::angularLimitDamping),
        TmComponentField("linearConstraintStiffness", &C::linearConstraintStiffness),
        TmComponentField("linearConstraintDamping", &C::linearConstraintDamping),
        TmComponentField("angularConstraintStiffness", &C::angularConstraintStiffness),
        TmComponentField("angularConstraintDamping", &C::angularConstraintDamping),
        TmComponentField("linearDriveStiffness", &C::linearDriveStiffness),
        TmComponentField("linearDriveDamping", &C::linearDriveDamping),
        TmComponentField("angularDriveStiffness", &C::angularDriveStiffness),
        TmComponentField("angularDriveDamping", &C::angularDriveDamping),
        TmComponentField("sceneScale", &C::sceneScale).unsaved(),
        TmComponentField("gravity", &C::gravity).inUnit("scene units/s²").unsaved(),
        TmComponentField("contactStiffness", &C::contactStiffness).unsaved(),
        TmComponentField("contactDamping", &C::contactDamping).unsaved(),
    };
};
