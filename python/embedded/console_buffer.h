#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The console buffer: what Python wrote to its standard output and error, in
// write order. It is bounded so that a long session (a traceback printed
// every frame) cannot grow it without end.
namespace Tumbra::Console {

/// Size past which the oldest text is dropped, bytes (4 MiB).
constexpr std::size_t kCapacity = std::size_t{4} << 20;

/// Appends `text` to `buffer`. When the result is longer than `capacity`, the
/// oldest text is dropped down to three quarters of it, from the start of a
/// line where one begins in the kept part, else from the start of a UTF-8
/// character. Text longer than that on its own keeps only its end.
void append(std::string& buffer, std::string_view text, std::size_t capacity = kCapacity);

}  // namespace Tumbra::Console
