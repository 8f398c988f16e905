// Runs pytest over one test file inside the embedded interpreter of the
// library started headless, and exits with pytest's exit code (5 when the
// file holds no test). Usage: tumbra_pytest <test file>
//
// The tests may import the built-in module "tumbra_testing" (support/).
//
// The interpreter is isolated from the system's site folders, where pytest is
// installed: they are put on sys.path for the run. pytest's own output capture
// is off, so what the tests write goes through the library's capture.

#include <cstdio>
#include <string>

#include "core/api/lifecycle.h"
#include "core/api/python.h"
#include "tests/python/support/testing_module.h"

namespace {

constexpr const char* kSitePackages = "/usr/lib/python3/dist-packages";

/// A Python string literal of `text`, which must hold no quote or backslash.
std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tumbra_pytest <test file>\n", stderr);
        return 2;
    }
    const std::string file = argv[1];
    if (file.find_first_of("'\\") != std::string::npos) {
        std::fputs("tumbra_pytest: the path must hold no quote or backslash\n", stderr);
        return 2;
    }
    registerTestingModule();
    if (TmInit(nullptr, TmContextState::kExecutingScript) != TmStatus::kSuccess) {
        std::fputs("tumbra_pytest: the library did not start\n", stderr);
        return 3;
    }
    const std::string run = "import sys\nsys.path.append(" + quoted(kSitePackages) +
                            ")\nimport pytest\n_tumbra_pytest_code = int(pytest.main([" +
                            quoted(file) +
                            ", '-v', '-p', 'no:capture', '-p', 'no:cacheprovider']))";
    const std::string code = TmEvalPython("_tumbra_pytest_code", run);
    (void)TmDestroy();  // always kSuccess once started
    if (code.empty()) {
        std::fputs("tumbra_pytest: pytest did not run\n", stderr);
        return 3;
    }
    return std::stoi(code);
}
