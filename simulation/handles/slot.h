#pragma once

#include <memory>
#include <utility>

namespace Tumbra::Physics {

/// Whether a slot's object may have more than one holding entity.
enum class Ownership : bool {
    kUnique =
        false,  ///< lives in a scene: one entity decides when it leaves (bodies, joints, scenes)
    kShared = true,  ///< a resource others use too (materials, shapes, meshes)
};

/// A handle slot: the physics object an entity holds, or nothing (an empty
/// slot). Each slot type is a registry component; `Kind` tells apart the
/// slots of one object type (a dynamic and a static body). The object is
/// shared with whatever uses it (a body keeps its shape), and it is deleted
/// with its last holder; an object that lives in a scene leaves it first, so
/// releasing slots in any order leaves every scene consistent. A slot of
/// unique ownership cannot be copied.
template <typename Object, typename Kind, Ownership kOwnership>
class Slot {
public:
    Slot() = default;
    explicit Slot(std::shared_ptr<Object> object) : object_(std::move(object)) {}

    Slot(Slot&&) noexcept = default;
    Slot& operator=(Slot&&) noexcept = default;
    Slot(const Slot&) requires(kOwnership == Ownership::kShared) = default;
    Slot& operator=(const Slot&) requires(kOwnership == Ownership::kShared) = default;
    ~Slot() = default;

    /// Empties the slot; kept objects stay with their other holders.
    void release() { object_.reset(); }

    /// The object, or null for an empty slot.
    Object* get() const { return object_.get(); }
    Object* operator->() const { return object_.get(); }
    Object& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    /// The object for a new holder (a shape for the body built from it).
    const std::shared_ptr<Object>& shared() const { return object_; }

private:
    std::shared_ptr<Object> object_;
};

}  // namespace Tumbra::Physics
