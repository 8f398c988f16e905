#include "scene/dot/dot_file.h"

#include <spdlog/spdlog.h>

#include "core/util/file_path.h"
#include "scene/entities/names.h"

namespace Tumbra::Dot {

bool open(std::ofstream& out, const std::filesystem::path& path) {
    if (FilePath::holdsNul(path.native())) {
        spdlog::error("Refused to write {}: the path holds a NUL byte",
                      FilePath::printable(path.native()));
        return false;
    }
    out.open(path, std::ios::out | std::ios::trunc);
    if (out) return true;
    spdlog::error("Could not open {} for writing", path.string());
    return false;
}

void line(std::ostream& out, int depth, std::string_view text) {
    for (int i = 0; i < depth; ++i) out << '\t';
    out << text << '\n' << std::flush;
}

TmStatus close(std::ofstream& out, const std::filesystem::path& path) {
    out.close();
    if (out) return TmStatus::kSuccess;
    spdlog::error("Could not write {}", path.string());
    return TmStatus::kFailure;
}

std::string escaped(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c == '"' || c == '\\') result += '\\';
        // A NUL byte is no character of a DOT file: it reads as the text "\0";
        // a newline would end the quoted string's line: it reads as a DOT line break.
        if (c == '\0')
            result += "\\\\0";
        else if (c == '\n')
            result += "\\n";
        else
            result += c;
    }
    return result;
}

std::string entityLabel(ecs::entity entity) {
    return escaped(Scene::getName(entity));
}

}  // namespace Tumbra::Dot
