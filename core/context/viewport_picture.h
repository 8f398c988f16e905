#pragma once

#include <string>

#include "core/shared/enums.h"

/// How the scene writer gets the viewport's picture: set by the renderer
/// while it runs, null otherwise. Fills `out` with a PNG `width` pixels wide
/// as Base64 text.
struct TmViewportPicture {
    using Render = TmStatus (*)(std::string& out, int width);
    Render render = nullptr;
};
