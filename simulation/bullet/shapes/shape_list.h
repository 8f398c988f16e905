#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "simulation/bullet/shapes/filter_data.h"
#include "simulation/bullet/shapes/material.h"
#include "simulation/handles/counted.h"
#include "simulation/mass/mass_properties.h"

class btCollisionShape;
class btCompoundShape;
class btTransform;

namespace Tumbra::Physics {

/// What a shape carries besides its geometry; the shape's user pointer points
/// at it.
struct ShapeRecord {
    FilterData simulationFilter;
    FilterData queryFilter;
    float contactOffset = 0.0f;  ///< physics units: pairs closer than this make contacts
    bool hard = false;           ///< from the marker's hard geometry (user index 1)
    std::shared_ptr<const Material> material;
    Mass::MassProperties unitMass;  ///< at density 1, in the shape's own frame
    /// What the shape points into (a triangle mesh), kept alive with it.
    std::shared_ptr<const void> source;
    Counted<&LiveCounts::shapes> counted{};
};

/// A body's shapes in list order, each at its local pose inside one compound
/// shape, which is the body's collision shape (so that filtering can tell
/// the shapes apart). Owns the shapes.
class ShapeList {
public:
    ShapeList();
    ~ShapeList();
    ShapeList(ShapeList&&) noexcept;
    ShapeList& operator=(ShapeList&&) noexcept;

    /// Appends a shape at the identity pose. Its user pointer becomes its
    /// record; a hard shape gets the user index 1, the others keep Bullet's -1.
    void add(std::unique_ptr<btCollisionShape> shape, ShapeRecord record);
    void setLocalPose(std::size_t i, const btTransform& pose);

    std::size_t size() const { return shapes_.size(); }
    bool empty() const { return shapes_.empty(); }
    btCollisionShape& shape(std::size_t i) const { return *shapes_[i]; }
    ShapeRecord& record(std::size_t i) const { return *records_[i]; }
    const btTransform& localPose(std::size_t i) const;
    /// The compound holding every shape; the body's collision shape.
    btCompoundShape& compound() const { return *compound_; }

private:
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<ShapeRecord>> records_;
    std::unique_ptr<btCompoundShape> compound_;
};

/// The body's mass properties at density 1 in the body's frame: every shape's
/// at its local pose, summed.
Mass::MassProperties unitMass(const ShapeList& shapes);

}  // namespace Tumbra::Physics
