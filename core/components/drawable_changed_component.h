#pragma once

/// Set when the entity's drawable must be rebuilt; the renderer clears it.
struct TmDrawableChangedComponent {
    bool value = true;
};
