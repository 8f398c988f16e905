#pragma once

#include <cstdint>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"
#include "core/math/types.h"
#include "core/shared/euler_rotation.h"

/// The kinds of collision shape, the values of TmGeometryDescriptionComponent::type.
enum class TmGeometryType : std::int16_t {
    kBox = 0,
    kSphere = 1,
    kCapsule = 2,
    kCylinder = 3,    ///< made as a capsule
    kConvexHull = 4,  ///< the marker's cooked convex pieces
    kPlane = 5,
    kTaperedCapsule = 6,  ///< cooked into convex pieces
    kCSphere = 7,         ///< compound spheres: no primary shape
};

/// How a marker's mesh is split into convex pieces.
enum class TmConvexDecomposition : std::int16_t {
    kOff = 0,          ///< one hull
    kMeshIslands = 1,  ///< one hull per connected part
    kAutomatic = 2,    ///< by the decomposition settings
};

/// The scene file has no name for compound spheres.
template <>
struct TmEnumNames<TmGeometryType> {
    static constexpr TmEnumName<TmGeometryType> kNames[] = {
        {TmGeometryType::kBox, "Box"},
        {TmGeometryType::kSphere, "Sphere"},
        {TmGeometryType::kCapsule, "Capsule"},
        {TmGeometryType::kCylinder, "Cylinder"},
        {TmGeometryType::kConvexHull, "ConvexHull"},
        {TmGeometryType::kPlane, "Plane"},
        {TmGeometryType::kTaperedCapsule, "TaperedCapsule"}};
    static constexpr const char* kOther = "Unknown";
};

template <>
struct TmEnumNames<TmConvexDecomposition> {
    static constexpr TmEnumName<TmConvexDecomposition> kNames[] = {
        {TmConvexDecomposition::kOff, "Off"},
        {TmConvexDecomposition::kMeshIslands, "MeshIslands"},
        {TmConvexDecomposition::kAutomatic, "Automatic"}};
    static constexpr const char* kOther = "Unknown";
};

/// A body's collision shape.
struct TmGeometryDescriptionComponent {
    TmGeometryType type = TmGeometryType::kSphere;
    float length = 1.0f;
    float radius = 1.0f;
    float radiusEnd = 1.0f;
    std::int16_t vertexLimit = 255;  ///< vertices of a convex piece, 8 to 255
    Tumbra::Math::Vector3f extents{1.0f};
    Tumbra::Math::Vector3d offset{0.0};
    TmEulerRotation rotation;
    TmConvexDecomposition convexDecomposition = TmConvexDecomposition::kOff;
    bool capsuleLengthAlongY = true;
    std::int32_t quantisedCount = 0;
    bool checkZeroAreaTriangles = false;
    bool cookInputGeometry = true;
};

template <>
struct TmFieldTable<TmGeometryDescriptionComponent> {
    using C = TmGeometryDescriptionComponent;
    static constexpr std::tuple kFields{
        TmComponentField("type", &C::type),
        TmComponentField("length", &C::length),
        TmComponentField("radius", &C::radius),
        TmComponentField("radiusEnd", &C::radiusEnd),
        TmComponentField("extents", &C::extents),
        TmComponentField("offset", &C::offset),
        TmComponentField("rotation", &C::rotation).inUnit("rad"),
        TmComponentField("convexDecomposition", &C::convexDecomposition),
        TmComponentField("vertexLimit", &C::vertexLimit).between(8, 255).unsaved(),
        TmComponentField("capsuleLengthAlongY", &C::capsuleLengthAlongY).unsaved(),
        TmComponentField("quantisedCount", &C::quantisedCount).unsaved(),
        TmComponentField("checkZeroAreaTriangles", &C::checkZeroAreaTriangles).unsaved(),
        TmComponentField("cookInputGeometry", &C::cookInputGeometry).unsaved(),
    };
};
