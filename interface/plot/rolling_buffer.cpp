#include "interface/plot/rolling_buffer.h"

#include <cmath>

namespace Tumbra::Plot2D {

RollingBuffer::RollingBuffer() {
    data.reserve(2000);
}

void RollingBuffer::addPoint(float x, float y) {
    const float xmod = std::fmod(x, span);
    if (!data.empty() && xmod < data.back().x) data.shrink(0);
    data.push_back(ImVec2(xmod, y));
}

}  // namespace Tumbra::Plot2D
