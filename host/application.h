#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The sample host's application: the library's script package draws its
// whole interface into a 1280 x 720 window on a headless OpenGL context of
// the host's, while a short scripted session drives it through the exported
// input functions, as a user at a window would.
namespace Sample {

/// Opens the sample scene, plays it, runs the scripted session and writes a
/// picture of the whole window after each step into the folder as
/// interface-<step, two digits>.png, adding each file name to `written` and
/// saying each step in one line; false, saying what failed on standard
/// error, when a step, a check of its effect or a picture fails.
bool runApplication(const std::filesystem::path& folder, std::vector<std::string>& written);

}  // namespace Sample
