#include <stdexcept>
#include <utility>

#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_queries.h"

// The property hooks read and write the entity's property block.

namespace Tumbra::Host {

namespace {

/// The entity's property block; std::runtime_error "Invalid entity" for an
/// entity that is not valid in the registry.
TmPropertyBlock& blockOf(ecs::entity entity) {
    if (!TmRegistry.valid(entity)) throw std::runtime_error("Invalid entity");
    return TmRegistry.get<TmPropertyBlock>(entity);
}

}  // namespace

TmStatus Interface::addProperty(ecs::entity entity, const std::string& name, TmPropertyType type) {
    TmPropertyBlock* block = TmRegistry.try_get<TmPropertyBlock>(entity);
    if (!block) return TmStatus::kFailure;
    block->addProperty(name, type);
    return TmStatus::kSuccess;
}

bool Interface::hasProperty(ecs::entity entity, const std::string& name) {
    return Properties::hasProperty(entity, name);
}

TmPropertyType Interface::getType(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getType(name);
}

bool Interface::getBoolean(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getBoolean(name);
}

int Interface::getInteger(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getInteger(name);
}

short Interface::getEnum(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getEnum(name);
}

TmColor Interface::getColor(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getColor(name);
}

Interface::Matrix4d Interface::getMatrix(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getMatrix(name);
}

TmMesh Interface::getMesh(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getMesh(name);
}

double Interface::getScalar(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getScalar(name);
}

Interface::Vector3d Interface::getScalar3(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getScalar3(name);
}

double Interface::getLinear(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getLinear(name);
}

Interface::Vector3d Interface::getLinear3(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getLinear3(name);
}

TmEulerRotation Interface::getAngular3(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getAngular3(name);
}

Math::Radd Interface::getAngular(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getAngular(name);
}

std::string Interface::getString(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getString(name);
}

double Interface::getTime(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getTime(name);
}

ecs::entity Interface::getEntity(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getEntity(name);
}

std::string Interface::getField(ecs::entity entity, const std::string& name) const {
    return blockOf(entity).getField(name);
}

TmStatus Interface::setBoolean(ecs::entity entity, const std::string& name, bool value, bool) {
    blockOf(entity).setBoolean(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setMatrix(ecs::entity entity, const std::string& name, Matrix4d value, bool) {
    blockOf(entity).setMatrix(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setMesh(ecs::entity entity, const std::string& name, TmMesh value, bool) {
    blockOf(entity).setMesh(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setInteger(ecs::entity entity, const std::string& name, int value, bool) {
    blockOf(entity).setInteger(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setEnum(ecs::entity entity, const std::string& name, short value, bool) {
    blockOf(entity).setEnum(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setColor(ecs::entity entity, const std::string& name, TmColor value, bool) {
    blockOf(entity).setColor(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setScalar(ecs::entity entity, const std::string& name, double value, bool) {
    blockOf(entity).setScalar(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setScalar3(ecs::entity entity, const std::string& name, Vector3d value, bool) {
    blockOf(entity).setScalar3(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setLinear(ecs::entity entity, const std::string& name, double value, bool) {
    blockOf(entity).setLinear(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setLinear3(ecs::entity entity, const std::string& name, Vector3d value, bool) {
    blockOf(entity).setLinear3(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setAngular(ecs::entity entity, const std::string& name, Math::Radd value,
                               bool) {
    blockOf(entity).setAngular(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setAngular3(ecs::entity entity, const std::string& name, TmEulerRotation value,
                                bool) {
    blockOf(entity).setAngular3(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setString(ecs::entity entity, const std::string& name, std::string value,
                              bool) {
    blockOf(entity).setString(name, std::move(value));
    return TmStatus::kSuccess;
}

TmStatus Interface::setTime(ecs::entity entity, const std::string& name, double value, bool) {
    blockOf(entity).setTime(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setEntity(ecs::entity entity, const std::string& name, ecs::entity value,
                              bool) {
    blockOf(entity).setEntity(name, value);
    return TmStatus::kSuccess;
}

TmStatus Interface::setField(ecs::entity entity, const std::string& name, const std::string& value,
                             bool undoable) {
    return setEnum(entity, name, Properties::toEnum(entity, name, value), undoable);
}

}  // namespace Tumbra::Host
