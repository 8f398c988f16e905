#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/math/types.h"
#include "core/shared/color.h"
#include "core/shared/enums.h"
#include "core/shared/euler_rotation.h"
#include "core/shared/mesh.h"
#include "scene/properties/name_index.h"
#include "scene/properties/property_handle.h"
#include "scene/properties/property_values.h"

/// An entity's properties by name (a registry component), and the one road by
/// which they are read and written.
///
/// Getters pull: before returning they have the evaluator bring the property
/// up to date (Tumbra::Properties::preRead). Setters push: after storing they
/// emit TmPropertyChangedEvent and mark the property's node, and everything
/// downstream, dirty (Tumbra::Properties::postWrite); they neither compare
/// with the old value nor consult the writable flag.
///
/// Errors: a missing property, or one of another type, throws
/// std::domain_error; a getter with a fall-back returns the fall-back for a
/// missing name without evaluating, but still throws for another type.
///
/// The reads and writes also take a TmPropertyHandle (handle(name): the name
/// resolved once) in place of the name, and skip the name lookup; the
/// by-name forms resolve the name and go the same way.
///
/// Movable, not copyable; a moved-from block has the null entity and no
/// properties.
class TM_API TmPropertyBlock {
public:
    explicit TmPropertyBlock(Tumbra::ecs::entity owner);
    TmPropertyBlock(TmPropertyBlock&& other) noexcept;
    TmPropertyBlock& operator=(TmPropertyBlock&& other) noexcept;
    TmPropertyBlock(const TmPropertyBlock&) = delete;
    TmPropertyBlock& operator=(const TmPropertyBlock&) = delete;
    ~TmPropertyBlock();

    // Lookup; no evaluation.

    /// The property of a name, or null.
    TmProperty* findProperty(const std::string& name) const;
    /// The type of a name, kInvalid when there is none.
    TmPropertyType getType(const std::string& name) const;
    /// The property of a name and type; std::domain_error otherwise.
    TmProperty* getProperty(const std::string& name, TmPropertyType type) const;
    /// True when property `a` exists and names `b` among those it affects.
    bool affects(const std::string& a, const std::string& b) const;
    /// The handle of a name, empty when there is no such property.
    TmPropertyHandle handle(const std::string& name) const;
    /// The property a handle names in this block, or null.
    TmProperty* findProperty(TmPropertyHandle handle) const {
        if (handle.slot >= slots_.size()) return nullptr;
        TmProperty* property = slots_[handle.slot];
        return property->node == handle.node ? property : nullptr;
    }
    /// Every property by name, in no particular order.
    const std::unordered_map<std::string, std::unique_ptr<TmProperty>>& properties() const {
        return properties_;
    }

    // Adding.

    /// Takes a constructed property and gives it a dependency-graph node; the
    /// caller sets its owner. std::runtime_error "Static property already
    /// exists" (the property is deleted, the block unchanged) when the name is
    /// taken.
    void addProperty(TmProperty* property);
    /// Adds a dynamic property of a type, with its initial value, the dynamic
    /// flag and an edge from its node to the node of "startState" (when the
    /// block has one). std::runtime_error "Dynamic property already exists"
    /// for a name in use, "Unsupported type" for kAngular, kField, kAuto,
    /// kInvalid and values outside the enumeration.
    TmProperty* addProperty(const std::string& name, TmPropertyType type);

    // Reads, evaluated.

    bool getBoolean(const std::string& name) const;
    int getInteger(const std::string& name) const;
    double getScalar(const std::string& name) const;
    Tumbra::Math::Vector3d getScalar3(const std::string& name) const;
    short getEnum(const std::string& name) const;
    /// The label of the current value; std::out_of_range when it has none.
    const std::string& getField(const std::string& name) const;
    TmColor getColor(const std::string& name) const;
    std::string getString(const std::string& name) const;
    double getLinear(const std::string& name) const;
    Tumbra::Math::Vector3d getLinear3(const std::string& name) const;
    Tumbra::Math::Radd getAngular(const std::string& name) const;
    TmEulerRotation getAngular3(const std::string& name) const;
    /// A reference into the property, valid until it is written.
    const Tumbra::Math::Matrix4d& getMatrix(const std::string& name) const;
    /// A reference into the property, valid until it is written.
    const TmMesh& getMesh(const std::string& name) const;
    double getTime(const std::string& name) const;
    Tumbra::ecs::entity getEntity(const std::string& name) const;
    void* getReference(const std::string& name) const;

    // Reads with a fall-back for a missing name.

    bool getBoolean(const std::string& name, bool fallback) const;
    int getInteger(const std::string& name, int fallback) const;
    double getScalar(const std::string& name, double fallback) const;
    Tumbra::Math::Vector3d getScalar3(const std::string& name,
                                      Tumbra::Math::Vector3d fallback) const;
    short getEnum(const std::string& name, short fallback) const;
    /// The fall-back reference itself for a missing name.
    const std::string& getField(const std::string& name, const std::string& fallback) const;
    TmColor getColor(const std::string& name, TmColor fallback) const;
    std::string getString(const std::string& name, std::string fallback) const;
    double getLinear(const std::string& name, double fallback) const;
    Tumbra::Math::Vector3d getLinear3(const std::string& name,
                                      Tumbra::Math::Vector3d fallback) const;
    Tumbra::Math::Radd getAngular(const std::string& name, Tumbra::Math::Radd fallback) const;
    TmEulerRotation getAngular3(const std::string& name, TmEulerRotation fallback) const;
    Tumbra::Math::Matrix4d getMatrix(const std::string& name,
                                     const Tumbra::Math::Matrix4d& fallback) const;
    TmMesh getMesh(const std::string& name, const TmMesh& fallback) const;
    double getTime(const std::string& name, double fallback) const;
    Tumbra::ecs::entity getEntity(const std::string& name, Tumbra::ecs::entity fallback) const;
    void* getReference(const std::string& name, void* fallback) const;

    // Writes.

    void setBoolean(const std::string& name, bool value);
    void setInteger(const std::string& name, int value);
    void setScalar(const std::string& name, double value);
    void setScalar3(const std::string& name, Tumbra::Math::Vector3d value);
    /// Stored without checking it against the fields.
    void setEnum(const std::string& name, short value);
    /// The value of a label; std::out_of_range, and no change, for an unknown label.
    void setField(const std::string& name, const std::string& label);
    void setColor(const std::string& name, TmColor value);
    void setString(const std::string& name, std::string value);
    void setLinear(const std::string& name, double value);
    void setLinear3(const std::string& name, Tumbra::Math::Vector3d value);
    void setAngular(const std::string& name, Tumbra::Math::Radd value);
    void setAngular3(const std::string& name, TmEulerRotation value);
    void setMatrix(const std::string& name, const Tumbra::Math::Matrix4d& value);
    void setMesh(const std::string& name, const TmMesh& value);
    void setTime(const std::string& name, double value);
    void setEntity(const std::string& name, Tumbra::ecs::entity value);
    void setReference(const std::string& name, void* value);

    // Reads and writes by handle, as by name. A handle that names no
    // property of this block throws std::domain_error.

    bool getBoolean(TmPropertyHandle handle) const;
    int getInteger(TmPropertyHandle handle) const;
    double getScalar(TmPropertyHandle handle) const;
    Tumbra::Math::Vector3d getScalar3(TmPropertyHandle handle) const;
    short getEnum(TmPropertyHandle handle) const;
    const std::string& getField(TmPropertyHandle handle) const;
    TmColor getColor(TmPropertyHandle handle) const;
    std::string getString(TmPropertyHandle handle) const;
    double getLinear(TmPropertyHandle handle) const;
    Tumbra::Math::Vector3d getLinear3(TmPropertyHandle handle) const;
    Tumbra::Math::Radd getAngular(TmPropertyHandle handle) const;
    TmEulerRotation getAngular3(TmPropertyHandle handle) const;
    const Tumbra::Math::Matrix4d& getMatrix(TmPropertyHandle handle) const;
    const TmMesh& getMesh(TmPropertyHandle handle) const;
    double getTime(TmPropertyHandle handle) const;
    Tumbra::ecs::entity getEntity(TmPropertyHandle handle) const;
    void* getReference(TmPropertyHandle handle) const;

    void setBoolean(TmPropertyHandle handle, bool value);
    void setInteger(TmPropertyHandle handle, int value);
    void setScalar(TmPropertyHandle handle, double value);
    void setScalar3(TmPropertyHandle handle, Tumbra::Math::Vector3d value);
    void setEnum(TmPropertyHandle handle, short value);
    void setField(TmPropertyHandle handle, const std::string& label);
    void setColor(TmPropertyHandle handle, TmColor value);
    void setString(TmPropertyHandle handle, std::string value);
    void setLinear(TmPropertyHandle handle, double value);
    void setLinear3(TmPropertyHandle handle, Tumbra::Math::Vector3d value);
    void setAngular(TmPropertyHandle handle, Tumbra::Math::Radd value);
    void setAngular3(TmPropertyHandle handle, TmEulerRotation value);
    void setMatrix(TmPropertyHandle handle, const Tumbra::Math::Matrix4d& value);
    void setMesh(TmPropertyHandle handle, const TmMesh& value);
    void setTime(TmPropertyHandle handle, double value);
    void setEntity(TmPropertyHandle handle, Tumbra::ecs::entity value);
    void setReference(TmPropertyHandle handle, void* value);

    /// The owner.
    Tumbra::ecs::entity entity;

private:
    // Reads and writes name their property by a handle and, when it came by
    // name, the name for messages (null for a handle).

    template <typename P>
    decltype(auto) read(TmPropertyHandle handle, const std::string* name) const;
    template <typename P, typename V>
    V readOr(const std::string& name, V fallback) const;
    template <typename P, typename V>
    void write(TmPropertyHandle handle, const std::string* name, V&& value);
    const std::string& readField(TmPropertyHandle handle, const std::string* name) const;
    void writeField(TmPropertyHandle handle, const std::string* name, const std::string& label);
    /// The property of a handle, checked to exist and to be of the type
    /// (std::domain_error).
    TmProperty& require(TmPropertyHandle handle, const std::string* name,
                        TmPropertyType type) const;
    [[noreturn]] void refuse(TmPropertyHandle handle, const std::string* name,
                             TmPropertyType type) const;
    /// Inserts a property under its name and gives it a slot and a graph node.
    TmProperty& insert(std::unique_ptr<TmProperty> property);

    /// Takes the other block's entity and properties, dropping its own.
    void take(TmPropertyBlock& other) noexcept;

    std::unordered_map<std::string, std::unique_ptr<TmProperty>> properties_;  ///< the owner
    std::vector<TmProperty*> slots_;  ///< in the order added
    Tumbra::Properties::NameIndex names_;
};
