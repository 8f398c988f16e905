#pragma once

struct ImGuiContext;

namespace Tumbra::Renderer2D {

/// One run of the 2D renderer, from `init` to `destroy`: a Dear ImGui context
/// of its own with the interface's platform back end and Dear ImGui's OpenGL 3
/// back end, the fonts (`Util2D::Fonts`) and the icon atlases
/// (`Util2D::Textures`, mirrored in `_TmTextures`). It lives in the registry
/// context: making it starts the run, destroying it ends it and releases its
/// GL objects. Needs the renderer's GL functions, loaded from a current
/// context, while it is made and destroyed.
class Session {
public:
    /// Replaces the current Dear ImGui context, if any, by a new one.
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Whether a 2D frame has begun and not yet ended.
    bool frameOpen = false;

private:
    ImGuiContext* context_ = nullptr;
};

/// The running session, or null.
Session* session();

/// Whether a 2D frame is open, so that windows may be drawn.
bool inFrame();

}  // namespace Tumbra::Renderer2D
