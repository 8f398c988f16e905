#pragma once

#include <string>

#include "core/export.h"
#include "core/shared/enums.h"

// The exported calls of the 2D interface. The frame and the fonts need the
// 2D renderer that TmRenderInit starts; the queries read the interface
// context, start-up's or the 2D renderer's.

/// A 2D frame on its own: Tumbra::Renderer2D::beginDrawable; 1 while the 2D
/// renderer is not running.
TM_API TmStatus TmRenderBegin2D();
/// Ends and draws it: Tumbra::Renderer2D::endDrawable; 1 while the 2D
/// renderer is not running or no 2D frame began.
TM_API TmStatus TmRenderEnd2D();

/// The name of the interface's current font: "OpenSans", "OpenSansLarge",
/// "OpenSansBold", "OpenSansBoldLarge", "RudaBold", "KarlaRegular",
/// "KarlaBold", "SourceCodePro" or "Unknown".
TM_API std::string TmGetFont();
/// Pushes the font of that name (one of TmGetFont's, case-sensitive) onto
/// the interface's font stack inside a 2D frame; false, pushing nothing, for
/// any other name or outside a frame.
TM_API bool TmPushFont(const std::string& name);

/// True when the interface wanted the mouse at its last frame; false without
/// an interface context.
TM_API bool TmUIIsAnyItemHovered();
/// The interface's current mouse cursor, an ImGuiMouseCursor value; the arrow
/// (0) without an interface context.
TM_API int TmUIGetMouseCursor();

/// Stand-ins (ImGuiExt): no console and no text editor are built in.
/// TmUIConsole draws nothing and returns false.
TM_API bool TmUIConsole(int);
/// Does nothing.
TM_API void TmUIConsoleClear();
/// Draws nothing.
TM_API void TmUITextEditor();
/// The empty string.
TM_API std::string TmUITextEditorGetText();

/// The dependency graph (Tumbra::Renderer2D::renderDependencyGraph) or the
/// scene graph (renderSceneGraph) drawn into a laid-out Yoga::Node inside a
/// 2D frame and window; a null node draws nothing.
TM_API void TmUIDependencyGraph(void* node);
TM_API void TmUISceneGraph(void* node);
