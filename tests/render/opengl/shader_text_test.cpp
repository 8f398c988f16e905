#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "render/opengl/shader_text.h"

namespace {

using namespace Tumbra::Renderer3D::OpenGL;

TEST(ShaderText, ReplacesEveryOccurrenceGoingOnAfterTheInsertedText) {
    struct Case {
        std::string text, from, to, expected;
    };
    const std::vector<Case> cases = {
        {"a.b.c", ".", "::", "a::b::c"},
        {"aaa", "a", "aa", "aaaaaa"},  // the inserted text is not searched again
        {"abab", "ab", "", ""},
        {"text", "", "x", "text"},  // an empty pattern changes nothing
        {"none here", "zz", "y", "none here"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        ReplaceSubstring(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << "'" << c.text << "' '" << c.from << "' -> '" << c.to << "'";
    }
    EXPECT_TRUE(ContainsSubstring("uniform", "form"));
    EXPECT_TRUE(ContainsSubstring("uniform", ""));
    EXPECT_FALSE(ContainsSubstring("uniform", "forms"));
}

TEST(ShaderText, StripsOnlyALeadingByteOrderMark) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xEF\xBB\xBF#version 410", "#version 410"},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB", "\xEF\xBB"},
        {"#version\xEF\xBB\xBF", "#version\xEF\xBB\xBF"},
    };
    for (const auto& [text, expected] : cases) {
        std::string stripped = text;
        StripUTF8BOM(stripped);
        EXPECT_EQ(stripped, expected) << text.size() << " bytes";
    }
}

TEST(ShaderText, FillsInTheSizeDefinesForTheUniformBlockLimit) {
    struct Case {
        std::int32_t limit;
        std::string instances, vectors;
    };
    // Limits below 16385 count as 16384.
    const std::vector<Case> cases = {
        {16384, "170", "1024"}, {65536, "682", "4096"}, {8192, "170", "1024"}, {0, "170", "1024"}};
    const std::string source =
        "#define MAX_INSTANCE_COUNT 1\nuint a[MAX_INSTANCE_COUNT];\n#define MAX_VEC4_COUNT 1\n"
        "// again: #define MAX_VEC4_COUNT 1\n";
    for (const Case& c : cases) {
        std::string filled = source;
        ReplaceDefines(filled, c.limit);
        EXPECT_EQ(filled, "#define MAX_INSTANCE_COUNT " + c.instances +
                              "\nuint a[MAX_INSTANCE_COUNT];\n#define MAX_VEC4_COUNT " + c.vectors +
                              "\n// again: #define MAX_VEC4_COUNT " + c.vectors + "\n")
            << "limit " << c.limit;
    }
    std::string plain = "#define MAX_INSTANCE_COUNT 5\nvoid main() {}\n";
    ReplaceDefines(plain, 65536);
    EXPECT_EQ(plain, "#define MAX_INSTANCE_COUNT 5\nvoid main() {}\n");
}

TEST(ShaderText, ReadsFilesLineByLineEachWithANewline) {
    const auto path = std::filesystem::temp_directory_path() / "tumbra_shader_text_test.glsl";
    {
        std::ofstream file(path);
        file << "line one\n\nlast line without newline";
    }
    EXPECT_EQ(ReadTextFromFile(path.string()), "line one\n\nlast line without newline\n");
    std::filesystem::remove(path);
    EXPECT_EQ(ReadTextFromFile(path.string()), "");
}

}  // namespace
