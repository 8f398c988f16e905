#include "core/host/interface.h"

#include "core/host/unavailable_operation.h"

// The typed property hooks read and write the entity's property block.

namespace Tumbra::Host {

TmPropertyType Interface::getType(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getType");
}

bool Interface::getBoolean(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getBoolean");
}

int Interface::getInteger(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getInteger");
}

short Interface::getEnum(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getEnum");
}

TmColor Interface::getColor(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getColor");
}

Interface::Matrix4d Interface::getMatrix(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getMatrix");
}

TmMesh Interface::getMesh(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getMesh");
}

double Interface::getScalar(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getScalar");
}

Interface::Vector3d Interface::getScalar3(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getScalar3");
}

double Interface::getLinear(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getLinear");
}

Interface::Vector3d Interface::getLinear3(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getLinear3");
}

TmEulerRotation Interface::getAngular3(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getAngular3");
}

Math::Radd Interface::getAngular(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getAngular");
}

std::string Interface::getString(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getString");
}

double Interface::getTime(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getTime");
}

ecs::entity Interface::getEntity(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getEntity");
}

std::string Interface::getField(ecs::entity entity, const std::string&) const {
    unavailablePropertyAccess(entity, "getField");
}

TmStatus Interface::setBoolean(ecs::entity entity, const std::string&, bool, bool) {
    unavailablePropertyAccess(entity, "setBoolean");
}

TmStatus Interface::setMatrix(ecs::entity entity, const std::string&, Matrix4d, bool) {
    unavailablePropertyAccess(entity, "setMatrix");
}

TmStatus Interface::setMesh(ecs::entity entity, const std::string&, TmMesh, bool) {
    unavailablePropertyAccess(entity, "setMesh");
}

TmStatus Interface::setInteger(ecs::entity entity, const std::string&, int, bool) {
    unavailablePropertyAccess(entity, "setInteger");
}

TmStatus Interface::setEnum(ecs::entity entity, const std::string&, short, bool) {
    unavailablePropertyAccess(entity, "setEnum");
}

TmStatus Interface::setColor(ecs::entity entity, const std::string&, TmColor, bool) {
    unavailablePropertyAccess(entity, "setColor");
}

TmStatus Interface::setScalar(ecs::entity entity, const std::string&, double, bool) {
    unavailablePropertyAccess(entity, "setScalar");
}

TmStatus Interface::setScalar3(ecs::entity entity, const std::string&, Vector3d, bool) {
    unavailablePropertyAccess(entity, "setScalar3");
}

TmStatus Interface::setLinear(ecs::entity entity, const std::string&, double, bool) {
    unavailablePropertyAccess(entity, "setLinear");
}

TmStatus Interface::setLinear3(ecs::entity entity, const std::string&, Vector3d, bool) {
    unavailablePropertyAccess(entity, "setLinear3");
}

TmStatus Interface::setAngular(ecs::entity entity, const std::string&, Math::Radd, bool) {
    unavailablePropertyAccess(entity, "setAngular");
}

TmStatus Interface::setAngular3(ecs::entity entity, const std::string&, TmEulerRotation, bool) {
    unavailablePropertyAccess(entity, "setAngular3");
}

TmStatus Interface::setString(ecs::entity entity, const std::string&, std::string, bool) {
    unavailablePropertyAccess(entity, "setString");
}

TmStatus Interface::setTime(ecs::entity entity, const std::string&, double, bool) {
    unavailablePropertyAccess(entity, "setTime");
}

TmStatus Interface::setEntity(ecs::entity entity, const std::string&, ecs::entity, bool) {
    unavailablePropertyAccess(entity, "setEntity");
}

TmStatus Interface::setField(ecs::entity entity, const std::string&, const std::string&, bool) {
    unavailablePropertyAccess(entity, "setField");
}

}  // namespace Tumbra::Host
