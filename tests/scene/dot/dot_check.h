#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

// Files of the DOT tests: a scratch folder and the Graphviz check.
namespace DotCheck {

/// A folder of this test process, made empty.
inline std::filesystem::path scratchFolder() {
    const auto folder =
        std::filesystem::path(::testing::TempDir()) / ("tumbra_dot_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Graphviz's dot renders the file as SVG.
inline void expectRenders(const std::filesystem::path& path) {
    const std::filesystem::path svg = std::filesystem::path(path).replace_extension(".svg");
    const std::string command = "dot -Tsvg '" + path.string() + "' -o '" + svg.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(path);
    EXPECT_NE(readFile(svg).find("<svg"), std::string::npos);
}

}  // namespace DotCheck
