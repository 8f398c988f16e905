#include "core/util/base64.h"

#include <array>

namespace Tumbra::base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kUnknown = 0xff;

/// Sextet of every byte; kUnknown for bytes outside both alphabets.
constexpr std::array<std::uint8_t, 256> makeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(kUnknown);
    for (std::uint8_t i = 0; i != 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    }
    table['-'] = 62;
    table['_'] = 63;
    return table;
}

constexpr std::array<std::uint8_t, 256> kTable = makeTable();

std::uint32_t sextet(char c) {
    const std::uint8_t value = kTable[static_cast<unsigned char>(c)];
    return value == kUnknown ? 0u : value;
}

bool wellFormed(const char* text, std::size_t length) {
    std::size_t padding = 0;
    while (padding < 2 && padding < length && text[length - 1 - padding] == '=') {
        ++padding;
    }
    if (padding > 0 && length % 4 != 0) {
        return false;
    }
    if ((length - padding) % 4 == 1) {
        return false;
    }
    for (std::size_t i = 0; i != length - padding; ++i) {
        if (kTable[static_cast<unsigned char>(text[i])] == kUnknown) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string encode(const std::uint8_t* bytes, std::size_t length) {
    std::string text;
    text.reserve((length + 2) / 3 * 4);
    for (std::size_t i = 0; i < length; i += 3) {
        const std::size_t left = length - i;
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16 |
                                    (left > 1 ? std::uint32_t{bytes[i + 1]} << 8 : 0u) |
                                    (left > 2 ? std::uint32_t{bytes[i + 2]} : 0u);
        text += kAlphabet[group >> 18 & 63];
        text += kAlphabet[group >> 12 & 63];
        text += left > 1 ? kAlphabet[group >> 6 & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::vector<std::uint8_t> decode(const char* text, std::size_t length, bool* valid) {
    if (valid != nullptr) {
        *valid = wellFormed(text, length);
    }
    std::vector<std::uint8_t> bytes;
    if (length == 0) {
        return bytes;
    }
    // Whole groups of four; a final partial or padded group is read on its own.
    const bool lastGroupWhole = length % 4 == 0 && text[length - 1] != '=';
    const std::size_t whole = lastGroupWhole ? length : (length - 1) / 4 * 4;
    bytes.reserve(length / 4 * 3 + 2);
    for (std::size_t i = 0; i != whole; i += 4) {
        const std::uint32_t group = sextet(text[i]) << 18 | sextet(text[i + 1]) << 12 |
                                    sextet(text[i + 2]) << 6 | sextet(text[i + 3]);
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        bytes.push_back(static_cast<std::uint8_t>(group));
    }
    const std::size_t rest = length - whole;
    if (rest >= 2) {
        const std::uint32_t first = sextet(text[whole]);
        const std::uint32_t second = sextet(text[whole + 1]);
        bytes.push_back(static_cast<std::uint8_t>(first << 2 | second >> 4));
        if (rest >= 3 && text[whole + 2] != '=') {
            bytes.push_back(
                static_cast<std::uint8_t>((second & 15) << 4 | sextet(text[whole + 2]) >> 2));
        }
    }
    return bytes;
}

}  // namespace Tumbra::base64
