#include "scene/properties/property_block.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include <spdlog/logger.h>

#include "core/context/registry.h"
#include "core/logging/enum_printers.h"
#include "core/logging/logging.h"
#include "scene/graph/dependency_graph.h"
#include "scene/properties/properties.h"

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

TmDependencyGraph& dependencyGraph() {
    return TmGlobals->get<TmDependencyGraph>();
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
    properties.max_load_factor(1.0f);
}

TmPropertyBlock::TmPropertyBlock(TmPropertyBlock&& other) noexcept
    : entity(std::exchange(other.entity, Tumbra::ecs::null)),
      properties(std::move(other.properties)) {
    other.properties.clear();
}

TmPropertyBlock& TmPropertyBlock::operator=(TmPropertyBlock&& other) noexcept {
    if (this == &other) return *this;
    properties.clear();
    entity = std::exchange(other.entity, Tumbra::ecs::null);
    properties = std::move(other.properties);
    other.properties.clear();
    return *this;
}

TmPropertyBlock::~TmPropertyBlock() = default;

TmProperty* TmPropertyBlock::findProperty(const std::string& name) const {
    const auto it = properties.find(name);
    return it != properties.end() ? it->second.get() : nullptr;
}

TmPropertyType TmPropertyBlock::getType(const std::string& name) const {
    const TmProperty* property = findProperty(name);
    return property ? property->getType() : TmPropertyType::kInvalid;
}

TmProperty* TmPropertyBlock::getProperty(const std::string& name, TmPropertyType type) const {
    return &require(findProperty(name), name, type);
}

TmProperty& TmPropertyBlock::require(TmProperty* property, const std::string& name,
                                     TmPropertyType type) const {
    if (!property)
        throw std::domain_error("Property '" + entityName(entity) + "." + name +
                                "' does not exist");
    if (property->getType() != type) {
        std::ostringstream text;
        text << name << " is of '" << property->getType() << "' type, it was expected to be '"
             << type << "'";
        throw std::domain_error(text.str());
    }
    return *property;
}

bool TmPropertyBlock::affects(const std::string& a, const std::string& b) const {
    const TmProperty* property = findProperty(a);
    return property && property->affects.contains(b);
}

TmProperty& TmPropertyBlock::insert(std::unique_ptr<TmProperty> property) {
    TmProperty& added = *property;
    properties.emplace(added.getName(), std::move(property));
    added.node = dependencyGraph().addNode({entity, &added});
    return added;
}

void TmPropertyBlock::addProperty(TmProperty* property) {
    std::unique_ptr<TmProperty> owned(property);
    if (properties.contains(owned->getName()))
        throw std::runtime_error("Static property already exists");
    insert(std::move(owned));
}

TmProperty* TmPropertyBlock::addProperty(const std::string& name, TmPropertyType type) {
    if (properties.contains(name)) throw std::runtime_error("Dynamic property already exists");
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
    else if (dependencyGraph().connect(added.node, startState->node, 1) == TmStatus::kSuccess)
        logger().trace("Associated dynamic attribute `{}` -> `startState`", name);
    else
        logger().warn("Failed to associate dynamic attribute `{}` -> `startState`", name);
    return &added;
}

template <typename P>
decltype(auto) TmPropertyBlock::read(const std::string& name) const {
    TmProperty* property = findProperty(name);
    // A failed evaluation is logged by the evaluator; the read takes the value as it stands.
    (void)Tumbra::Properties::preRead(entity, property);
    return static_cast<const P&>(require(property, name, P::kType)).value();
}

template <typename P, typename V>
V TmPropertyBlock::readOr(const std::string& name, V fallback) const {
    if (!findProperty(name)) return fallback;
    return V(read<P>(name));
}

template <typename P, typename V>
void TmPropertyBlock::write(const std::string& name, V&& value) {
    auto& property = static_cast<P&>(*getProperty(name, P::kType));
    property.setValue(std::forward<V>(value));
    Tumbra::Properties::postWrite(entity, &property, name);
}

using Tumbra::Math::Matrix4d;
using Tumbra::Math::Radd;
using Tumbra::Math::Vector3d;

bool TmPropertyBlock::getBoolean(const std::string& name) const {
    return read<TmBooleanProperty>(name);
}
int TmPropertyBlock::getInteger(const std::string& name) const {
    return read<TmIntegerProperty>(name);
}
double TmPropertyBlock::getScalar(const std::string& name) const {
    return read<TmScalarProperty>(name);
}
Vector3d TmPropertyBlock::getScalar3(const std::string& name) const {
    return read<TmScalar3Property>(name);
}
short TmPropertyBlock::getEnum(const std::string& name) const {
    return read<TmEnumProperty>(name);
}
TmColor TmPropertyBlock::getColor(const std::string& name) const {
    return read<TmColorProperty>(name);
}
std::string TmPropertyBlock::getString(const std::string& name) const {
    return read<TmStringProperty>(name);
}
double TmPropertyBlock::getLinear(const std::string& name) const {
    return read<TmLinearProperty>(name);
}
Vector3d TmPropertyBlock::getLinear3(const std::string& name) const {
    return read<TmLinear3Property>(name);
}
Radd TmPropertyBlock::getAngular(const std::string& name) const {
    return Radd(read<TmAngularProperty>(name));
}
TmEulerRotation TmPropertyBlock::getAngular3(const std::string& name) const {
    return read<TmAngular3Property>(name);
}
const Matrix4d& TmPropertyBlock::getMatrix(const std::string& name) const {
    return read<TmMatrix4Property>(name);
}
const TmMesh& TmPropertyBlock::getMesh(const std::string& name) const {
    return read<TmMeshProperty>(name);
}
double TmPropertyBlock::getTime(const std::string& name) const {
    return read<TmTimeProperty>(name);
}
Tumbra::ecs::entity TmPropertyBlock::getEntity(const std::string& name) const {
    return read<TmEntityProperty>(name);
}
void* TmPropertyBlock::getReference(const std::string& name) const {
    return read<TmReferenceProperty>(name);
}

const std::string& TmPropertyBlock::getField(const std::string& name) const {
    TmProperty* found = findProperty(name);
    // A failed evaluation is logged by the evaluator; the read takes the value as it stands.
    (void)Tumbra::Properties::preRead(entity, found);
    const auto& property =
        static_cast<const TmEnumProperty&>(require(found, name, TmPropertyType::kEnum));
    const auto field = property.fields().find(property.value());
    if (field == property.fields().end()) missingKey();
    return field->second;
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
    return findProperty(name) ? getField(name) : fallback;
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
    return findProperty(name) ? getAngular(name) : fallback;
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
    write<TmBooleanProperty>(name, value);
}
void TmPropertyBlock::setInteger(const std::string& name, int value) {
    write<TmIntegerProperty>(name, value);
}
void TmPropertyBlock::setScalar(const std::string& name, double value) {
    write<TmScalarProperty>(name, value);
}
void TmPropertyBlock::setScalar3(const std::string& name, Vector3d value) {
    write<TmScalar3Property>(name, value);
}
void TmPropertyBlock::setEnum(const std::string& name, short value) {
    write<TmEnumProperty>(name, value);
}
void TmPropertyBlock::setColor(const std::string& name, TmColor value) {
    write<TmColorProperty>(name, value);
}
void TmPropertyBlock::setString(const std::string& name, std::string value) {
    write<TmStringProperty>(name, std::move(value));
}
void TmPropertyBlock::setLinear(const std::string& name, double value) {
    write<TmLinearProperty>(name, value);
}
void TmPropertyBlock::setLinear3(const std::string& name, Vector3d value) {
    write<TmLinear3Property>(name, value);
}
void TmPropertyBlock::setAngular(const std::string& name, Radd value) {
    write<TmAngularProperty>(name, value.value());
}
void TmPropertyBlock::setAngular3(const std::string& name, TmEulerRotation value) {
    write<TmAngular3Property>(name, value);
}
void TmPropertyBlock::setMatrix(const std::string& name, const Matrix4d& value) {
    write<TmMatrix4Property>(name, value);
}
void TmPropertyBlock::setMesh(const std::string& name, const TmMesh& value) {
    write<TmMeshProperty>(name, value);
}
void TmPropertyBlock::setTime(const std::string& name, double value) {
    write<TmTimeProperty>(name, value);
}
void TmPropertyBlock::setEntity(const std::string& name, Tumbra::ecs::entity value) {
    write<TmEntityProperty>(name, value);
}
void TmPropertyBlock::setReference(const std::string& name, void* value) {
    write<TmReferenceProperty>(name, value);
}

void TmPropertyBlock::setField(const std::string& name, const std::string& label) {
    auto& property = static_cast<TmEnumProperty&>(*getProperty(name, TmPropertyType::kEnum));
    const auto value = property.names().find(label);
    if (value == property.names().end()) missingKey();
    property.setValue(value->second);
    Tumbra::Properties::postWrite(entity, &property, name);
}
