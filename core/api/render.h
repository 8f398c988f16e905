#pragma once

#include <string>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/shared/color.h"
#include "core/shared/enums.h"

// The exported render calls. Once per displayed frame the host calls
// TmRenderBegin, then TmRender (or TmRenderScene for each viewport it
// draws), then TmRenderEnd; TmRenderInit and TmRenderDestroy bracket the
// renderers' lifetime. Each calls the Tumbra::Renderer5D function of the
// same name (lower-case first letter); the viewport images call
// Tumbra::Renderer3D. Host thread only, inside the host's OpenGL context.

/// kSuccess (0) once both renderers started; 1 when one failed or already runs.
TM_API TmStatus TmRenderInit(void* host);
/// 0, or 1 when a drawable failed to begin. The flag has no effect.
TM_API TmStatus TmRenderBegin(bool flag);
/// With `flag` and the manipulator active, the script layer's "draw()";
/// otherwise the default viewport. Always 1.
TM_API TmStatus TmRender(bool flag);
/// The viewport's scenes; 1 when it has no live camera.
TM_API TmStatus TmRenderScene(Tumbra::ecs::entity viewport);
TM_API TmStatus TmRenderUser();
TM_API TmStatus TmRenderTest();
/// 0, or 1 when a drawable failed to end. The flag has no effect.
TM_API TmStatus TmRenderEnd(bool flag);
TM_API TmStatus TmRenderDestroy();

/// The current viewport as a 24-bit BMP file at `path`: 0 written, 1 failed.
TM_API TmStatus TmRenderViewportToImage(const std::string& path);
/// The current viewport as Base64 PNG text in `out`, scaled to `width`
/// pixels across when it is above 0 (the height in proportion): 0 encoded,
/// 1 failed (`out` unchanged).
TM_API TmStatus TmRenderViewportToBase64(std::string& out, int width);

/// Tumbra::Renderer3D::addHighlight: not built; warns, draws nothing, 0.
TM_API TmStatus TmRenderHighlight(Tumbra::ecs::entity entity, const TmColor& color);
/// Tumbra::Renderer3D::addOutline: the entity's outline in the next frame,
/// `thickness` pixels wide; 0, or kSceneError (6) when it is in no solver.
TM_API TmStatus TmRenderOutline(Tumbra::ecs::entity entity, const TmColor& color, double thickness);
