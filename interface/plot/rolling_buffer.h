#pragma once

#include <imgui.h>

namespace Tumbra::Plot2D {

/// The points of one plotted series that rolls over: x runs modulo `span`,
/// and a point whose x wrapped round starts the series anew. Interleaved
/// (x, y) floats, 8 bytes a point.
struct RollingBuffer {
    RollingBuffer();

    /// Stores (x mod span, y), first emptying the series when x wrapped round.
    void addPoint(float x, float y);

    float span = 10.0f;
    ImVector<ImVec2> data;
};

}  // namespace Tumbra::Plot2D
