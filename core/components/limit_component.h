#pragma once

#include <cstdint>

#include "core/components/field_table.h"

/// The limits of a joint. For each axis a value below 0 locks it, exactly 0
/// frees it and a value above 0 limits it to that distance or angle.
struct TmLimitComponent {
    bool enabled = false;
    bool autoOrient = false;
    std::int32_t pyramid = 0;  ///< not 0: a pyramid swing limit, else a cone
    float x = -1.0f;           ///< scene units
    float y = -1.0f;
    float z = -1.0f;
    float twist = -1.0f;   ///< rad
    float swing1 = -1.0f;  ///< rad
    float swing2 = -1.0f;  ///< rad
    float angularStiffness = 1000000.0f;
    float angularDamping = 10000.0f;
    float linearStiffness = 1000000.0f;
    float linearDamping = 10000.0f;
};

template <>
struct TmFieldTable<TmLimitComponent> {
    using C = TmLimitComponent;
    static constexpr std::tuple kFields{
        TmComponentField("enabled", &C::enabled),
        TmComponentField("x", &C::x).inUnit("scene units"),
        TmComponentField("y", &C::y).inUnit("scene units"),
        TmComponentField("z", &C::z).inUnit("scene units"),
        TmComponentField("twist", &C::twist).inUnit("rad"),
        TmComponentField("swing1", &C::swing1).inUnit("rad"),
        TmComponentField("swing2", &C::swing2).inUnit("rad"),
        TmComponentField("angularStiffness", &C::angularStiffness),
        TmComponentField("angularDamping", &C::angularDamping),
        TmComponentField("linearStiffness", &C::linearStiffness),
        TmComponentField("linearDamping", &C::linearDamping),
        TmComponentField("autoOrient", &C::autoOrient).unsaved(),
        TmComponentField("pyramid", &C::pyramid).unsaved(),
    };
};
