#pragma once

#include <cstdint>
#include <vector>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"
#include "core/math/types.h"

/// Where force fields act on a marker.
enum class TmFieldCentroids : std::int16_t {
    kCenterOfMass = 0,  ///< one point that follows the centre of mass
    kVolumetric = 1,    ///< points spread over the shape
};

template <>
struct TmEnumNames<TmFieldCentroids> {
    static constexpr TmEnumName<TmFieldCentroids> kNames[] = {
        {TmFieldCentroids::kCenterOfMass, "Center of Mass"},
        {TmFieldCentroids::kVolumetric, "Volumetric"}};
    static constexpr const char* kOther = "Unknown";
};

/// One point at which force fields act on a body.
struct TmFieldForce {
    Tumbra::Math::Vector3d position{0.0};  ///< in the marker's local frame
    Tumbra::Math::Vector3d force{0.0};     ///< zero when the point is laid out

    friend bool operator==(const TmFieldForce&, const TmFieldForce&) = default;
};

/// A marker's sample points for force fields.
struct TmFieldComponent {
    bool active = false;  ///< fields act on the marker only while set
    std::vector<TmFieldForce> points;
    std::int32_t seed = 1515;
    TmFieldCentroids centroids = TmFieldCentroids::kVolumetric;
};

template <>
struct TmFieldTable<TmFieldComponent> {
    using C = TmFieldComponent;
    static constexpr std::tuple kFields{
        TmComponentField("active", &C::active),
        TmComponentField("points", &C::points).readOnly(),
        TmComponentField("seed", &C::seed),
        TmComponentField("centroids", &C::centroids),
    };
};
