#pragma once

#include <string>

/// An entity's name, with its path and its shortest unique path.
struct TmNameComponent {
    std::string value;
    std::string path;
    std::string shortestPath;
};
