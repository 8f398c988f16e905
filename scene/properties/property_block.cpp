#include "scene/properties/property_block.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include <spdlog/logger.h>

#include "core/context/registry.h"
#include "core/debug/assert.h"
#include "core/logging/enum_printers.h"
#include "core/logging/loggers.h"
#include "scene/graph/dependency_graph.h"
#include "scene/properties/property_queries.h"
#include "scene/properties/read_context.h"

namespace {

spdlog::logger& logger() {
    return Tumbra::Logging::acquire(TmLoggingName::kProperties);
}

std::string entityName(Tumbra::ecs::entity entity) {
    const auto getName = Tumbra::Properties::hooks().getName;
    return getName ? getName(entity) : std::to_string(Tumbra::ecs::to_integral(entity));
}

/// What messages print for an entity.
std::string entityText(Tumbra::ecs::entity entity) {
    return entityName(entity) + " <" + std::to_string(Tumbra::ecs::to_integral(entity)) + ">";
}

/// The message of a failed standard map lookup, which callers expect.
[[noreturn]] void missingKey() {
    throw std::out_of_range("unordered_map::at: key not found");
}

std::unique_ptr<TmProperty> makeDynamic(const std::string& name, TmPropertyType type) {
    using Type = TmPropertyType;
    switch (type) {
    case Type::kBoolean:
        return std::make_unique<TmBooleanProperty>(name, false);
    case Type::kInteger:
        return std::make_unique<TmIntegerProperty>(name, 0);
    case Type::kScalar:
        return std::make_unique<TmScalarProperty>(name, 0.0);
    case Type::kScalar3:
        return std::make_unique<TmScalar3Property>(name, Tumbra::Math::Vector3d(0.0));
    case Type::kEnum:
        return std::make_unique<TmEnumProperty>(name, short{0});
    case Type::kColor:
        return std::make_unique<TmColorProperty>(name, TmColor(0.0f, 0.0f, 0.0f, 1.0f));
    case Type::kString:
        return std::make_unique<TmStringProperty>(name, std::string());
    case Type::kLinear:
        return std::make_unique<TmLinearProperty>(name, 0.0);
    case Type::kLinear3:
        return std::make_unique<TmLinear3Property>(name, Tumbra::Math::Vector3d(0.0));
    case Type::kAngular3:
        return std::make_unique<TmAngular3Property>(name, TmEulerRotation{});
    case Type::kMatrix4:
        return std::make_unique<TmMatrix4Property>(name);
    case Type::kMesh:
        return std::make_unique<TmMeshProperty>(name);
    case Type::kTime:
        return std::make_unique<TmTimeProperty>(name, 0.0);
    case Type::kMessage:
        return std::make_unique<TmMessageProperty>(name);
    case Type::kEntity:
        return std::make_unique<TmEntityProperty>(name, Tumbra::ecs::entity(Tumbra::ecs::null));
    case Type::kReference:
        return std::make_unique<TmReferenceProperty>(name);
    case Type::kAngular:
    case Type::kField:
    case Type::kAuto:
    case Type::kInvalid:
        break;
    }
    throw std::runtime_error("Unsupported type");
}

}  // namespace

TmPropertyBlock::TmPropertyBlock(Tumbra::ecs::entity owner) : entity(owner) {
    properties_.max_load_factor(1.0f);
}

TmPropertyBlock::TmPropertyBlock(TmPropertyBlock&& other) noexcept : entity(Tumbra::ecs::null) {
    take(other);
}

TmPropertyBlock& TmPropertyBlock::operator=(TmPropertyBlock&& other) noexcept {
    if (this != &other) take(other);
    return *this;
}

void TmPropertyBlock::take(TmPropertyBlock& other) noexcept {
    entity = std::exchange(other.entity, Tumbra::ecs::null);
    slots_ = std::exchange(other.slots_, {});
    names_ = std::exchange(other.names_, {});
    // The target's own properties go first.
    properties_ = std::exchange(other.properties_, {});
}

TmPropertyBlock::~TmPropertyBlock() = default;

TmProperty* TmPropertyBlock::findProperty(const std::string& name) const {
    const auto nameOf = [this](std::uint16_t slot) -> const std::string& {
        return slots_[slot]->name;
    };
    const std::uint16_t slot = names_.find(name, nameOf);
    return slot != Tumbra::Properties::NameIndex::kNone ? slots_[slot] : nullptr;
}

TmPropertyHandle TmPropertyBlock::handle(const std::string& name) const {
    const TmProperty* property = findProperty(name);
    if (!property) return {};
    return {.node = property->node,
            .nodeSlot = Tumbra::Properties::dependencyGraph().slotOf(property->node),
            .slot = property->slot,
            .type = property->getType()};
}

TmPropertyType TmPropertyBlock::getType(const std::string& name) const {
    const TmProperty* property = findProperty(name);
    return property ? property->getType() : TmPropertyType::kInvalid;
}

TmProperty* TmPropertyBlock::getProperty(const std::string& name, TmPropertyType type) const {
    return &require(handle(name), &name, type);
}

TmProperty& TmPropertyBlock::require(TmPropertyHandle handle, const std::string* name,
                                     TmPropertyType type) const {
    TmProperty* property = findProperty(handle);
    // The handle holds the type, fixed for the property's life.
    if (!property || handle.type != type) refuse(handle, name, type);
    return *property;
}

void TmPropertyBlock::refuse(TmPropertyHandle handle, const std::string* name,
                             TmPropertyType type) const {
    const TmProperty* property = findProperty(handle);
    if (!property && name)
        throw std::domain_error("Property '" + entityName(entity) + "." + *name +
                                "' does not exist");
    if (!property)
        throw std::domain_error("Property handle " + std::to_string(handle.slot) + ":" +
                                std::to_string(handle.node) + " names no property of '" +
                                entityName(entity) + "'");
    std::ostringstream text;
    text << property->getName() << " is of '" << handle.type << "' type, it was expected to be '"
         << type << "'";
    throw std::domain_error(text.str());
}

bool TmPropertyBlock::affects(const std::string& a, const std::string& b) const {
    const TmProperty* property = findProperty(a);
    return property && property->affects.contains(b);
}

TmProperty& TmPropertyBlock::insert(std::unique_ptr<TmProperty> property) {
    TmProperty& added = *property;
    properties_.emplace(added.getName(), std::move(property));
    TM_ASSERT(slots_.size() < TmPropertyHandle::kNoSlot,
              "a block holds fewer than 65,535 properties");
    added.slot = static_cast<std::uint16_t>(slots_.size());
    slots_.push_back(&added);
    names_.insert(added.getName(), added.slot);
    added.node = Tumbra::Properties::dependencyGraph().addNode({entity, &added});
    return added;
}

void TmPropertyBlock::addProperty(TmProperty* property) {
    std::unique_ptr<TmProperty> owned(property);
    if (properties_.contains(owned->getName()))
        throw std::runtime_error("Static property already exists");
    insert(std::move(owned));
}

TmProperty* TmPropertyBlock::addProperty(const std::string& name, TmPropertyType type) {
    if (properties_.contains(name)) throw std::runtime_error("Dynamic property already exists");
    std::unique_ptr<TmProperty> property = makeDynamic(name, type);
    {
        std::ostringstream text;
        text << type;
        logger().trace("Added dynamic property '{}' ({})", name, text.str());
    }
    property->setFlag(TmPropertyFlags::kDynamic, true);
    property->entity = entity;
    TmProperty& added = insert(std::move(property));
    const TmProperty* startState = findProperty("startState");
    if (!startState)
        logger().warn("Failed to find `startState` for `{}`", entityText(entity));
    else if (Tumbra::Properties::dependencyGraph().connect(added.node, startState->node, 1) ==
             TmStatus::kSuccess)
        logger().trace("Associated dynamic attribute `{}` -> `startState`", name);
    else
        logger().warn("Failed to associate dynamic attribute `{}` -> `startState`", name);
    return &added;
}

template <typename P>
decltype(auto) TmPropertyBlock::read(TmPropertyHandle handle, const std::string* name) const {
    const TmProperty* property = findProperty(handle);
    // A failed evaluation is logged by the evaluator; the read takes the value as it stands.
    if (!Tumbra::Properties::readsClean(property, handle.nodeSlot))
        (void)Tumbra::Properties::preRead(entity, property, handle.nodeSlot);
    if (!property || handle.type != P::kType) refuse(handle, name, P::kType);
    return static_cast<const P&>(*property).value();
}

template <typename P, typename V>
V TmPropertyBlock::readOr(const std::string& name, V fallback) const {
    const TmPropertyHandle found = handle(name);
    if (!found) return fallback;
    return V(read<P>(found, &name));
}

template <typename P, typename V>
void TmPropertyBlock::write(TmPropertyHandle handle, const std::string* name, V&& value) {
    auto& property = static_cast<P&>(require(handle, name, P::kType));
    property.setValue(std::forward<V>(value));
    Tumbra::Properties::postWrite(entity, &property, property.getName());
}

using Tumbra::Math::Matrix4d;
using Tumbra::Math::Radd;
using Tumbra::Math::Vector3d;

bool TmPropertyBlock::getBoolean(const std::string& name) const {
    return read<TmBooleanProperty>(handle(name), &name);
}
int TmPropertyBlock::getInteger(const std::string& name) const {
    return read<TmIntegerProperty>(handle(name), &name);
}
double TmPropertyBlock::getScalar(const std::string& name) const {
    return read<TmScalarProperty>(handle(name), &name);
}
Vector3d TmPropertyBlock::getScalar3(const std::string& name) const {
    return read<TmScalar3Property>(handle(name), &name);
}
short TmPropertyBlock::getEnum(const std::string& name) const {
    return read<TmEnumProperty>(handle(name), &name);
}
TmColor TmPropertyBlock::getColor(const std::string& name) const {
    return read<TmColorProperty>(handle(name), &name);
}
std::string TmPropertyBlock::getString(const std::string& name) const {
    return read<TmStringProperty>(handle(name), &name);
}
double TmPropertyBlock::getLinear(const std::string& name) const {
    return read<TmLinearProperty>(handle(name), &name);
}
Vector3d TmPropertyBlock::getLinear3(const std::string& name) const {
    return read<TmLinear3Property>(handle(name), &name);
}
Radd TmPropertyBlock::getAngular(const std::string& name) const {
    return Radd(read<TmAngularProperty>(handle(name), &name));
}
TmEulerRotation TmPropertyBlock::getAngular3(const std::string& name) const {
    return read<TmAngular3Property>(handle(name), &name);
}
const Matrix4d& TmPropertyBlock::getMatrix(const std::string& name) const {
    return read<TmMatrix4Property>(handle(name), &name);
}
const TmMesh& TmPropertyBlock::getMesh(const std::string& name) const {
    return read<TmMeshProperty>(handle(name), &name);
}
double TmPropertyBlock::getTime(const std::string& name) const {
    return read<TmTimeProperty>(handle(name), &name);
}
Tumbra::ecs::entity TmPropertyBlock::getEntity(const std::string& name) const {
    return read<TmEntityProperty>(handle(name), &name);
}
void* TmPropertyBlock::getReference(const std::string& name) const {
    return read<TmReferenceProperty>(handle(name), &name);
}

const std::string& TmPropertyBlock::readField(TmPropertyHandle handle,
                                              const std::string* name) const {
    // A failed evaluation is logged by the evaluator; the read takes the value as it stands.
    (void)Tumbra::Properties::preRead(entity, findProperty(handle), handle.nodeSlot);
    const auto& property =
        static_cast<const TmEnumProperty&>(require(handle, name, TmPropertyType::kEnum));
    const auto field = property.fields().find(property.value());
    if (field == property.fields().end()) missingKey();
    return field->second;
}

void TmPropertyBlock::writeField(TmPropertyHandle handle, const std::string* name,
                                 const std::string& label) {
    auto& property = static_cast<TmEnumProperty&>(require(handle, name, TmPropertyType::kEnum));
    const auto value = property.names().find(label);
    if (value == property.names().end()) missingKey();
    property.setValue(value->second);
    Tumbra::Properties::postWrite(entity, &property, property.getName());
}

const std::string& TmPropertyBlock::getField(const std::string& name) const {
    return readField(handle(name), &name);
}

bool TmPropertyBlock::getBoolean(const std::string& name, bool fallback) const {
    return readOr<TmBooleanProperty>(name, fallback);
}
int TmPropertyBlock::getInteger(const std::string& name, int fallback) const {
    return readOr<TmIntegerProperty>(name, fallback);
}
double TmPropertyBlock::getScalar(const std::string& name, double fallback) const {
    return readOr<TmScalarProperty>(name, fallback);
}
Vector3d TmPropertyBlock::getScalar3(const std::string& name, Vector3d fallback) const {
    return readOr<TmScalar3Property>(name, fallback);
}
short TmPropertyBlock::getEnum(const std::string& name, short fallback) const {
    return readOr<TmEnumProperty>(name, fallback);
}
const std::string& TmPropertyBlock::getField(const std::string& name,
                                             const std::string& fallback) const {
    const TmPropertyHandle found = handle(name);
    return found ? readField(found, &name) : fallback;
}
TmColor TmPropertyBlock::getColor(const std::string& name, TmColor fallback) const {
    return readOr<TmColorProperty>(name, fallback);
}
std::string TmPropertyBlock::getString(const std::string& name, std::string fallback) const {
    return readOr<TmStringProperty>(name, std::move(fallback));
}
double TmPropertyBlock::getLinear(const std::string& name, double fallback) const {
    return readOr<TmLinearProperty>(name, fallback);
}
Vector3d TmPropertyBlock::getLinear3(const std::string& name, Vector3d fallback) const {
    return readOr<TmLinear3Property>(name, fallback);
}
Radd TmPropertyBlock::getAngular(const std::string& name, Radd fallback) const {
    const TmPropertyHandle found = handle(name);
    return found ? Radd(read<TmAngularProperty>(found, &name)) : fallback;
}
TmEulerRotation TmPropertyBlock::getAngular3(const std::string& name,
                                             TmEulerRotation fallback) const {
    return readOr<TmAngular3Property>(name, fallback);
}
Matrix4d TmPropertyBlock::getMatrix(const std::string& name, const Matrix4d& fallback) const {
    return readOr<TmMatrix4Property>(name, fallback);
}
TmMesh TmPropertyBlock::getMesh(const std::string& name, const TmMesh& fallback) const {
    return readOr<TmMeshProperty>(name, fallback);
}
double TmPropertyBlock::getTime(const std::string& name, double fallback) const {
    return readOr<TmTimeProperty>(name, fallback);
}
Tumbra::ecs::entity TmPropertyBlock::getEntity(const std::string& name,
                                               Tumbra::ecs::entity fallback) const {
    return readOr<TmEntityProperty>(name, fallback);
}
void* TmPropertyBlock::getReference(const std::string& name, void* fallback) const {
    return readOr<TmReferenceProperty>(name, fallback);
}

void TmPropertyBlock::setBoolean(const std::string& name, bool value) {
    write<TmBooleanProperty>(handle(name), &name, value);
}
void TmPropertyBlock::setInteger(const std::string& name, int value) {
    write<TmIntegerProperty>(handle(name), &name, value);
}
void TmPropertyBlock::setScalar(const std::string& name, double value) {
    write<TmScalarProperty>(handle(name), &name, value);
}
void TmPropertyBlock::setScalar3(const std::string& name, Vector3d value) {
    write<TmScalar3Property>(handle(name), &name, value);
}
void TmPropertyBlock::setEnum(const std::string& name, short value) {
    write<TmEnumProperty>(handle(name), &name, value);
}
void TmPropertyBlock::setColor(const std::string& name, TmColor value) {
    write<TmColorProperty>(handle(name), &name, value);
}
void TmPropertyBlock::setString(const std::string& name, std::string value) {
    write<TmStringProperty>(handle(name), &name, std::move(value));
}
void TmPropertyBlock::setLinear(const std::string& name, double value) {
    write<TmLinearProperty>(handle(name), &name, value);
}
void TmPropertyBlock::setLinear3(const std::string& name, Vector3d value) {
    write<TmLinear3Property>(handle(name), &name, value);
}
void TmPropertyBlock::setAngular(const std::string& name, Radd value) {
    write<TmAngularProperty>(handle(name), &name, value.value());
}
void TmPropertyBlock::setAngular3(const std::string& name, TmEulerRotation value) {
    write<TmAngular3Property>(handle(name), &name, value);
}
void TmPropertyBlock::setMatrix(const std::string& name, const Matrix4d& value) {
    write<TmMatrix4Property>(handle(name), &name, value);
}
void TmPropertyBlock::setMesh(const std::string& name, const TmMesh& value) {
    write<TmMeshProperty>(handle(name), &name, value);
}
void TmPropertyBlock::setTime(const std::string& name, double value) {
    write<TmTimeProperty>(handle(name), &name, value);
}
void TmPropertyBlock::setEntity(const std::string& name, Tumbra::ecs::entity value) {
    write<TmEntityProperty>(handle(name), &name, value);
}
void TmPropertyBlock::setReference(const std::string& name, void* value) {
    write<TmReferenceProperty>(handle(name), &name, value);
}

void TmPropertyBlock::setField(const std::string& name, const std::string& label) {
    writeField(handle(name), &name, label);
}

bool TmPropertyBlock::getBoolean(TmPropertyHandle handle) const {
    return read<TmBooleanProperty>(handle, nullptr);
}
int TmPropertyBlock::getInteger(TmPropertyHandle handle) const {
    return read<TmIntegerProperty>(handle, nullptr);
}
double TmPropertyBlock::getScalar(TmPropertyHandle handle) const {
    return read<TmScalarProperty>(handle, nullptr);
}
Vector3d TmPropertyBlock::getScalar3(TmPropertyHandle handle) const {
    return read<TmScalar3Property>(handle, nullptr);
}
short TmPropertyBlock::getEnum(TmPropertyHandle handle) const {
    return read<TmEnumProperty>(handle, nullptr);
}
TmColor TmPropertyBlock::getColor(TmPropertyHandle handle) const {
    return read<TmColorProperty>(handle, nullptr);
}
std::string TmPropertyBlock::getString(TmPropertyHandle handle) const {
    return read<TmStringProperty>(handle, nullptr);
}
double TmPropertyBlock::getLinear(TmPropertyHandle handle) const {
    return read<TmLinearProperty>(handle, nullptr);
}
Vector3d TmPropertyBlock::getLinear3(TmPropertyHandle handle) const {
    return read<TmLinear3Property>(handle, nullptr);
}
Radd TmPropertyBlock::getAngular(TmPropertyHandle handle) const {
    return Radd(read<TmAngularProperty>(handle, nullptr));
}
TmEulerRotation TmPropertyBlock::getAngular3(TmPropertyHandle handle) const {
    return read<TmAngular3Property>(handle, nullptr);
}
const Matrix4d& TmPropertyBlock::getMatrix(TmPropertyHandle handle) const {
    return read<TmMatrix4Property>(handle, nullptr);
}
const TmMesh& TmPropertyBlock::getMesh(TmPropertyHandle handle) const {
    return read<TmMeshProperty>(handle, nullptr);
}
double TmPropertyBlock::getTime(TmPropertyHandle handle) const {
    return read<TmTimeProperty>(handle, nullptr);
}
Tumbra::ecs::entity TmPropertyBlock::getEntity(TmPropertyHandle handle) const {
    return read<TmEntityProperty>(handle, nullptr);
}
void* TmPropertyBlock::getReference(TmPropertyHandle handle) const {
    return read<TmReferenceProperty>(handle, nullptr);
}
const std::string& TmPropertyBlock::getField(TmPropertyHandle handle) const {
    return readField(handle, nullptr);
}
void TmPropertyBlock::setBoolean(TmPropertyHandle handle, bool value) {
    write<TmBooleanProperty>(handle, nullptr, value);
}
void TmPropertyBlock::setInteger(TmPropertyHandle handle, int value) {
    write<TmIntegerProperty>(handle, nullptr, value);
}
void TmPropertyBlock::setScalar(TmPropertyHandle handle, double value) {
    write<TmScalarProperty>(handle, nullptr, value);
}
void TmPropertyBlock::setScalar3(TmPropertyHandle handle, Vector3d value) {
    write<TmScalar3Property>(handle, nullptr, value);
}
void TmPropertyBlock::setEnum(TmPropertyHandle handle, short value) {
    write<TmEnumProperty>(handle, nullptr, value);
}
void TmPropertyBlock::setColor(TmPropertyHandle handle, TmColor value) {
    write<TmColorProperty>(handle, nullptr, value);
}
void TmPropertyBlock::setString(TmPropertyHandle handle, std::string value) {
    write<TmStringProperty>(handle, nullptr, std::move(value));
}
void TmPropertyBlock::setLinear(TmPropertyHandle handle, double value) {
    write<TmLinearProperty>(handle, nullptr, value);
}
void TmPropertyBlock::setLinear3(TmPropertyHandle handle, Vector3d value) {
    write<TmLinear3Property>(handle, nullptr, value);
}
void TmPropertyBlock::setAngular(TmPropertyHandle handle, Radd value) {
    write<TmAngularProperty>(handle, nullptr, value.value());
}
void TmPropertyBlock::setAngular3(TmPropertyHandle handle, TmEulerRotation value) {
    write<TmAngular3Property>(handle, nullptr, value);
}
void TmPropertyBlock::setMatrix(TmPropertyHandle handle, const Matrix4d& value) {
    write<TmMatrix4Property>(handle, nullptr, value);
}
void TmPropertyBlock::setMesh(TmPropertyHandle handle, const TmMesh& value) {
    write<TmMeshProperty>(handle, nullptr, value);
}
void TmPropertyBlock::setTime(TmPropertyHandle handle, double value) {
    write<TmTimeProperty>(handle, nullptr, value);
}
void TmPropertyBlock::setEntity(TmPropertyHandle handle, Tumbra::ecs::entity value) {
    write<TmEntityProperty>(handle, nullptr, value);
}
void TmPropertyBlock::setReference(TmPropertyHandle handle, void* value) {
    write<TmReferenceProperty>(handle, nullptr, value);
}
void TmPropertyBlock::setField(TmPropertyHandle handle, const std::string& label) {
    writeField(handle, nullptr, label);
}
