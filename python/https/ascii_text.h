#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The plain ASCII reading of URL and setting text, the same in every locale.
namespace Tumbra::Https::detail {

/// The text with A to Z turned to a to z; every other byte unchanged.
inline std::string lowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

/// The value of non-empty text of the decimal digits 0 to 9 alone, held at
/// UINT32_MAX when larger (any number of leading zeros is fine); nothing for
/// empty text or any other character.
inline std::optional<std::uint32_t> decimalValue(std::string_view text) {
    if (text.empty()) return std::nullopt;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = std::min(kMax, value * 10 + static_cast<std::uint64_t>(c - '0'));
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace Tumbra::Https::detail
