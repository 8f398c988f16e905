#pragma once

#include <string>
#include <string_view>

// File paths given from outside. The system reads a path up to its first NUL
// byte, so a path holding one would name another file than the one given.
namespace Tumbra::FilePath {

/// True when the path holds a NUL byte: such a path is refused, not opened.
bool holdsNul(std::string_view path);

/// The path for a message: each NUL byte written as "\0".
std::string printable(std::string_view path);

}  // namespace Tumbra::FilePath
