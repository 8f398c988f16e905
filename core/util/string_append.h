#pragma once

#include <cstdint>
#include <string>

// Appending numbers to text, for log lines and names: integers in decimal,
// floating-point numbers in fixed notation with six decimals (1.5 gives
// "1.500000"). Characters and text append as std::string does.
std::string& operator+=(std::string& text, std::uint64_t value);
std::string& operator+=(std::string& text, std::int32_t value);
std::string& operator+=(std::string& text, std::uint32_t value);
std::string& operator+=(std::string& text, double value);
std::string& operator+=(std::string& text, float value);
