// Source text for TmExecutePython: compile errors, exceptions and their
// tracebacks, and the console buffer, must never fault.

#include "core/api/python.h"
#include "fuzz/python/python_fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return TumbraFuzz::runInput(data, size,
                                [](const std::string& code) { (void)TmExecutePython(code); });
}
