#pragma once

namespace Tumbra {

/// The library's version, as TmVersionString returns it and files record it.
inline constexpr const char* kVersion = "2026.03.11";

}  // namespace Tumbra
