#include "core/api/lifecycle.h"

#include "core/main/main.h"
#include "core/version.h"

std::string TmVersionString() {
    return Tumbra::kVersion;
}

TmStatus TmInit(Tumbra::Host::Interface* host, TmContextState state) {
    return Tumbra::Main::init(host, state);
}

TmStatus TmPreInitPythonArgv(const std::vector<std::string>& argv) {
    return Tumbra::Main::preInitPythonArgv(argv);
}

TmStatus TmMainNextFrame() {
    return Tumbra::Main::nextFrame();
}

TmStatus TmTick() {
    return Tumbra::Main::nextFrame();
}

TmStatus TmDestroy() {
    return Tumbra::Main::destroy();
}
