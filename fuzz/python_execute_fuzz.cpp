// Source text for TmExecutePython: compile errors, exceptions and their
// tracebacks, and the console buffer, must never fault; each run answers
// kSuccess or kFailure.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/python_fuzz_library.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TumbraFuzz::startPython();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return TumbraFuzz::runPython(data, size, [](const std::string& code) {
        const TmStatus status = TmExecutePython(code);
        TumbraFuzz::require(status == TmStatus::kSuccess || status == TmStatus::kFailure,
                            "a run succeeds or fails");
    });
}
