#include "core/util/file_path.h"

namespace Tumbra::FilePath {

bool holdsNul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

std::string printable(std::string_view path) {
    std::string text;
    text.reserve(path.size());
    for (const char c : path) text += c == '\0' ? std::string_view("\\0") : std::string_view(&c, 1);
    return text;
}

}  // namespace Tumbra::FilePath
