#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Base64 of byte buffers (viewport images as text, images received as text).
namespace Tumbra::base64 {

/// Standard Base64 (RFC 4648 alphabet), padded with "=" to 4 · ⌈length / 3⌉
/// characters.
std::string encode(const std::uint8_t* bytes, std::size_t length);

/// Decodes the standard or the URL-safe alphabet ("-" and "_" read as "+" and
/// "/"). Lenient: any other character reads as 0, a missing padding is
/// accepted and a lone last character is dropped; nothing beyond `length` is
/// read. When `valid` is given it is set to whether the text was well-formed
/// Base64 (known characters only, "=" only as up to two final pads, no lone
/// last character); the bytes are the same either way.
std::vector<std::uint8_t> decode(const char* text, std::size_t length, bool* valid = nullptr);

}  // namespace Tumbra::base64
