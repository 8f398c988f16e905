#include "core/util/string_append.h"

std::string& operator+=(std::string& text, std::uint64_t value) {
    return text.append(std::to_string(value));
}

std::string& operator+=(std::string& text, std::int32_t value) {
    return text.append(std::to_string(value));
}

std::string& operator+=(std::string& text, std::uint32_t value) {
    return text.append(std::to_string(value));
}

std::string& operator+=(std::string& text, double value) {
    return text.append(std::to_string(value));
}

std::string& operator+=(std::string& text, float value) {
    return text.append(std::to_string(value));
}
