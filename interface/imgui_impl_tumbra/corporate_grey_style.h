#pragma once

namespace Tumbra {

/// The interface's look, applied to the current Dear ImGui context's style
/// and input settings: sizes in interface-scaled pixels (Util2D::px), grey
/// colours over Dear ImGui's dark ones, windows moved by their title bar
/// only and resized from their edges.
void CorporateGreyStyle();

}  // namespace Tumbra
