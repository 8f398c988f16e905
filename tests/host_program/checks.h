#pragma once

#include <source_location>
#include <string>

// The host program's own checks: a failed one prints where and what, and
// counts towards the exit status.
namespace HostProgram {

void check(bool ok, const std::string& what,
           std::source_location where = std::source_location::current());
/// The number of failed checks so far.
int failures();

}  // namespace HostProgram
