// Drives the library through its exports as a host application would, from
// start-up to shutdown in one process, and checks what it answers. The one
// argument is a folder for the files it writes.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "checks.h"
#include "core/api/commands.h"
#include "core/api/context.h"
#include "core/api/host.h"
#include "core/api/interface.h"
#include "core/api/lifecycle.h"

using HostProgram::check;

namespace {

constexpr const char* kVersion = "2026.03.11";

/// A host that counts the frames the library flushes; every other hook keeps
/// its default.
class CountingHost : public Tumbra::Host::Interface {
public:
    std::string getName() override { return "Host program"; }
    TmStatus flush() override {
        ++flushes;
        return TmStatus::kSuccess;
    }

    int flushes = 0;
};

CountingHost gHost;

void startUp() {
    check(TmVersionString() == kVersion, "the version before start-up");
    check(TmInit(&gHost, TmContextState::kIdle) == TmStatus::kSuccess, "start-up");
    check(TmGetHostInterface() == &gHost, "the host's own interface is current");
    check(TmGetContextState() == TmContextState::kIdle, "the context state after start-up");
    check(TmPreInitPythonArgv({"host"}) == TmStatus::kFailure, "Python arguments after start-up");
    check(!TmUIIsAnyItemHovered(), "no interface item hovered");
    check(TmUIGetMouseCursor() == 0, "the arrow cursor");
}

void frames() {
    check(TmMainNextFrame() == TmStatus::kSuccess && gHost.flushes == 1, "a frame flushes the host");
    check(TmTick() == TmStatus::kSuccess && gHost.flushes == 2, "a tick is a frame");
}

void commands() {
    check(TmExecuteCommand("nobody listens") == TmStatus::kSuccess, "a command without handler");
    check(TmEnqueueCommand("nobody listens") == TmStatus::kSuccess, "a queued command without handler");
}

void shutDown() {
    check(TmDestroy() == TmStatus::kSuccess, "shutdown");
    check(TmVersionString() == kVersion, "the version after shutdown");
    check(TmInit(nullptr, TmContextState::kIdle) == TmStatus::kFailure, "no second start-up");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output folder>\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output);

    startUp();
    frames();
    commands();
    shutDown();

    const int failed = HostProgram::failures();
    std::cout << (failed == 0 ? "all checks passed" : std::to_string(failed) + " checks failed") << '\n';
    return failed == 0 ? 0 : 1;
}
