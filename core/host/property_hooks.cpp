#include "core/host/interface.h"

#include "core/host/unavailable_operation.h"

// The typed property hooks read and write the entity's property block.

namespace Tumbra::Host {

TmPropertyType Interface::getType(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getType");
}

bool Interface::getBoolean(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getBoolean");
}

int Interface::getInteger(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getInteger");
}

short Interface::getEnum(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getEnum");
}

TmColor Interface::getColor(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getColor");
}

Interface::Matrix4d Interface::getMatrix(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getMatrix");
}

TmMesh Interface::getMesh(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getMesh");
}

double Interface::getScalar(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getScalar");
}

Interface::Vector3d Interface::getScalar3(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getScalar3");
}

double Interface::getLinear(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getLinear");
}

Interface::Vector3d Interface::getLinear3(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getLinear3");
}

TmEulerRotation Interface::getAngular3(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getAngular3");
}

Math::Radd Interface::getAngular(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getAngular");
}

std::string Interface::getString(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getString");
}

double Interface::getTime(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getTime");
}

ecs::entity Interface::getEntity(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getEntity");
}

std::string Interface::getField(ecs::entity entity, const std::string&) const {
    requireValidEntity(entity);
    unavailableOperation("getField");
}

TmStatus Interface::setBoolean(ecs::entity entity, const std::string&, bool, bool) {
    requireValidEntity(entity);
    unavailableOperation("setBoolean");
}

TmStatus Interface::setMatrix(ecs::entity entity, const std::string&, Matrix4d, bool) {
    requireValidEntity(entity);
    unavailableOperation("setMatrix");
}

TmStatus Interface::setMesh(ecs::entity entity, const std::string&, TmMesh, bool) {
    requireValidEntity(entity);
    unavailableOperation("setMesh");
}

TmStatus Interface::setInteger(ecs::entity entity, const std::string&, int, bool) {
    requireValidEntity(entity);
    unavailableOperation("setInteger");
}

TmStatus Interface::setEnum(ecs::entity entity, const std::string&, short, bool) {
    requireValidEntity(entity);
    unavailableOperation("setEnum");
}

TmStatus Interface::setColor(ecs::entity entity, const std::string&, TmColor, bool) {
    requireValidEntity(entity);
    unavailableOperation("setColor");
}

TmStatus Interface::setScalar(ecs::entity entity, const std::string&, double, bool) {
    requireValidEntity(entity);
    unavailableOperation("setScalar");
}

TmStatus Interface::setScalar3(ecs::entity entity, const std::string&, Vector3d, bool) {
    requireValidEntity(entity);
    unavailableOperation("setScalar3");
}

TmStatus Interface::setLinear(ecs::entity entity, const std::string&, double, bool) {
    requireValidEntity(entity);
    unavailableOperation("setLinear");
}

TmStatus Interface::setLinear3(ecs::entity entity, const std::string&, Vector3d, bool) {
    requireValidEntity(entity);
    unavailableOperation("setLinear3");
}

TmStatus Interface::setAngular(ecs::entity entity, const std::string&, Math::Radd, bool) {
    requireValidEntity(entity);
    unavailableOperation("setAngular");
}

TmStatus Interface::setAngular3(ecs::entity entity, const std::string&, TmEulerRotation, bool) {
    requireValidEntity(entity);
    unavailableOperation("setAngular3");
}

TmStatus Interface::setString(ecs::entity entity, const std::string&, std::string, bool) {
    requireValidEntity(entity);
    unavailableOperation("setString");
}

TmStatus Interface::setTime(ecs::entity entity, const std::string&, double, bool) {
    requireValidEntity(entity);
    unavailableOperation("setTime");
}

TmStatus Interface::setEntity(ecs::entity entity, const std::string&, ecs::entity, bool) {
    requireValidEntity(entity);
    unavailableOperation("setEntity");
}

TmStatus Interface::setField(ecs::entity entity, const std::string&, const std::string&, bool) {
    requireValidEntity(entity);
    unavailableOperation("setField");
}

}  // namespace Tumbra::Host
