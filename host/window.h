#pragma once

#include <string>

// The host's window as the library sees it: its size and draw API, given
// through the script layer (a host linked to the library alone reaches the
// render state only there), and its pictures as PNG files.
namespace Sample {

/// Tells the library the window's size in pixels and that it draws with
/// OpenGL 4; false when the script layer refused.
bool setWindow(int width, int height);

/// RGB rows from the top (width x height x 3 bytes) as PNG bytes; empty on failure.
std::string encodePng(const std::string& rgb, int width, int height);

}  // namespace Sample
