#include "checks.h"

#include <iostream>

namespace HostProgram {

namespace {
int gFailures = 0;
}

void check(bool ok, const std::string& what, std::source_location where) {
    if (ok) return;
    ++gFailures;
    std::cerr << where.file_name() << ':' << where.line() << ": failed: " << what << '\n';
}

int failures() {
    return gFailures;
}

}  // namespace HostProgram
