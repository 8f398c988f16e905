#pragma once

#include <array>

#include "core/components/field_table.h"
#include "core/math/types.h"

namespace Tumbra {

/// The drawn transform of a marker or piece, as the solver last produced it;
/// also the value of the samples' transform maps. No owned memory: 328 bytes.
struct TmTransformComponent {
    Math::Matrix4d matrix{1.0};           ///< world pose, scene units
    Math::Matrix4d previousMatrix{1.0};   ///< the pose of the previous frame
    Math::Vector3d linearVelocity{0.0};   ///< physics units per second
    Math::Vector3d angularVelocity{0.0};  ///< rad/s
    /// World bounds: minimum x, y, z, then maximum x, y, z.
    std::array<float, 6> bounds{};
};

static_assert(sizeof(TmTransformComponent) == 328);

}  // namespace Tumbra

/// Written by the solver's output only.
template <>
struct TmFieldTable<Tumbra::TmTransformComponent> {
    using C = Tumbra::TmTransformComponent;
    static constexpr std::tuple kFields{
        TmComponentField("matrix", &C::matrix).inUnit("scene units").readOnly(),
        TmComponentField("previousMatrix", &C::previousMatrix).inUnit("scene units").readOnly(),
        TmComponentField("linearVelocity", &C::linearVelocity).inUnit("physics units/s").readOnly(),
        TmComponentField("angularVelocity", &C::angularVelocity).inUnit("rad/s").readOnly(),
        TmComponentField("bounds", &C::bounds).readOnly(),
    };
};
