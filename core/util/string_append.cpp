#include "core/util/string_append.h"

#include <cinttypes>
#include <cstdio>

namespace {

// printf rather than std::to_string: its template helpers would be exported.
template <typename T>
std::string& appendPrinted(std::string& text, const char* format, T value) {
    const int size = std::snprintf(nullptr, 0, format, value);
    const std::size_t start = text.size();
    text.resize(start + static_cast<std::size_t>(size) + 1);
    std::snprintf(text.data() + start, static_cast<std::size_t>(size) + 1, format, value);
    text.resize(start + static_cast<std::size_t>(size));
    return text;
}

}  // namespace

std::string& operator+=(std::string& text, std::uint64_t value) {
    return appendPrinted(text, "%" PRIu64, value);
}

std::string& operator+=(std::string& text, std::int32_t value) {
    return appendPrinted(text, "%" PRId32, value);
}

std::string& operator+=(std::string& text, std::uint32_t value) {
    return appendPrinted(text, "%" PRIu32, value);
}

std::string& operator+=(std::string& text, double value) {
    return appendPrinted(text, "%f", value);
}

std::string& operator+=(std::string& text, float value) {
    return appendPrinted(text, "%f", static_cast<double>(value));
}
