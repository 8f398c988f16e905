#include "render/opengl/shader_text.h"

#include <algorithm>
#include <fstream>

namespace Tumbra::Renderer3D::OpenGL {

void ReplaceSubstring(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool ContainsSubstring(std::string_view text, std::string_view sub) {
    return text.find(sub) != std::string_view::npos;
}

void StripUTF8BOM(std::string& text) {
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
}

std::string ReadTextFromFile(const std::string& path) {
    std::ifstream file(path);
    std::string text;
    for (std::string line; std::getline(file, line);) text += line + '\n';
    return text;
}

void CheckForAndUpdateDefine(std::string& source, std::string_view name, std::int32_t divisor,
                             std::int32_t limit) {
    const std::string placeholder = "#define " + std::string(name) + " 1";
    if (!ContainsSubstring(source, placeholder)) return;
    ReplaceSubstring(source, placeholder,
                     "#define " + std::string(name) + " " + std::to_string(limit / divisor));
}

void ReplaceDefines(std::string& source, std::int32_t maxUniformBlockSize) {
    const std::int32_t limit = std::max(maxUniformBlockSize, kMinUniformBlockSize);
    CheckForAndUpdateDefine(source, "MAX_INSTANCE_COUNT", 96, limit);
    CheckForAndUpdateDefine(source, "MAX_VEC4_COUNT", 16, limit);
}

}  // namespace Tumbra::Renderer3D::OpenGL
