#include "render/util2d/px.h"

#include "core/context/application_state.h"
#include "core/context/registry.h"

namespace Tumbra::Util2D {

float px(double value) {
    const auto& application = TmGlobals->get<TmApplicationStateComponent>();
    return float(value * application.dpiScale * application.resolutionScale);
}

float px(unsigned value) {
    return px(double(value));
}

float px(int value) {
    return px(double(value));
}

float px(float value) {
    return px(double(value));
}

}  // namespace Tumbra::Util2D
