#include "core/host/host_interface.h"

#include <ostream>

#include "core/host/default_host_interface.h"
#include "core/logging/loggers.h"

namespace Tumbra::Host {

namespace {

/// Process-wide: the host's callbacks serve every subsystem, before start-up
/// makes the registry's context and after shutdown clears the registry.
Interface* gInterface = nullptr;

/// Trace to critical log at their own level, everything else at info.
TmLoggingLevel messageLevel(TmLoggingLevel level) {
    return level <= TmLoggingLevel::kCritical ? level : TmLoggingLevel::kInfo;
}

}  // namespace

void setInterface(Interface* host) {
    if (host == nullptr) {
        // A frame would call through null: the default hooks answer instead.
        Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kHost)
            << "No host interface given: the default one is installed" << std::endl;
        host = defaultInterface();
    }
    gInterface = host;
}

Interface* getInterface() {
    return gInterface;
}

Interface::~Interface() = default;

std::string Interface::getName() {
    return "Core";
}

ecs::entity Interface::openScene(std::string) {
    return ecs::null;
}

TmStatus Interface::requestFile(std::string&, bool) {
    return TmStatus::kIgnored;
}

bool Interface::hasOwnership(ecs::entity) {
    return false;
}

bool Interface::undo() {
    return false;
}

bool Interface::redo() {
    return false;
}

void Interface::message(std::string message, TmLoggingLevel level) {
    Logging::log(messageLevel(level), TmLoggingName::kHost) << message << std::endl;
}

void Interface::userEvent(std::string) {}

TmStatus Interface::redraw(bool) {
    return TmStatus::kIgnored;
}

TmStatus Interface::touch(ecs::entity) {
    return TmStatus::kIgnored;
}

TmStatus Interface::flush() {
    return TmStatus::kIgnored;
}

TmCameraTarget Interface::getCamera() {
    return TmCameraTarget{.speed = 0.1,
                          .distance = 70.0,
                          .epsilon = 0.05,
                          .position = Math::Vector3d(0.0, 10.0, 0.0),
                          .easeFactor = 0.4,
                          .pitch = 0.0,
                          .yaw = 0.0,
                          .roll = 0.0};
}

void Interface::setCamera(TmCameraTarget) {}

TmStatus Interface::copy() {
    return TmStatus::kIgnored;
}

TmStatus Interface::paste(bool) {
    return TmStatus::kIgnored;
}

void Interface::quit(bool) {}

std::string Interface::getReference(ecs::entity, const std::string&) const {
    return "Not implemented";
}

TmStatus Interface::setReference(ecs::entity, const std::string&, std::string, bool) {
    return TmStatus::kIgnored;
}

std::string Interface::getClipboardText() const {
    return {};
}

void Interface::setClipboardText(const std::string&) {}

}  // namespace Tumbra::Host
