#include "simulation/bullet/shapes/shape_list.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "simulation/bullet/conversions.h"

namespace Tumbra::Physics {

ShapeList::ShapeList() : compound_(std::make_unique<btCompoundShape>()) {}
ShapeList::~ShapeList() = default;
ShapeList::ShapeList(ShapeList&&) noexcept = default;
ShapeList& ShapeList::operator=(ShapeList&&) noexcept = default;

void ShapeList::add(std::unique_ptr<btCollisionShape> shape, ShapeRecord record) {
    records_.push_back(std::make_unique<ShapeRecord>(std::move(record)));
    shape->setUserPointer(records_.back().get());
    if (records_.back()->hard) shape->setUserIndex(1);
    compound_->addChildShape(btTransform::getIdentity(), shape.get());
    shapes_.push_back(std::move(shape));
}

void ShapeList::setLocalPose(std::size_t i, const btTransform& pose) {
    compound_->updateChildTransform(static_cast<int>(i), pose);
}

const btTransform& ShapeList::localPose(std::size_t i) const {
    return compound_->getChildTransform(static_cast<int>(i));
}

Mass::MassProperties unitMass(const ShapeList& shapes) {
    std::vector<Mass::MassProperties> solids;
    solids.reserve(shapes.size());
    for (std::size_t i = 0; i != shapes.size(); ++i) {
        const btTransform& pose = shapes.localPose(i);
        solids.push_back(Mass::transformed(shapes.record(i).unitMass, toTm(pose.getRotation()),
                                           toTm(pose.getOrigin())));
    }
    return Mass::combined(solids);
}

}  // namespace Tumbra::Physics
