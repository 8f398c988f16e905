#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "character.h"

// The sample host's pictures: the default perspective viewport of the scene,
// aimed at the character, drawn by the library into a headless OpenGL
// context the host makes, as a host with a window would draw it.
namespace Sample {

/// Shows each frame, draws the viewport and writes it into the folder as
/// viewport-<frame, four digits>.png, adding each file name to `written`;
/// false, saying what failed on standard error, when the context, the
/// renderer, a picture or a file fails.
bool writePictures(const Character& character, const std::vector<int>& frames,
                   const std::filesystem::path& folder, std::vector<std::string>& written);

}  // namespace Sample
