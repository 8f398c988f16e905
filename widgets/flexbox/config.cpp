#include "widgets/flexbox/config.h"

#include <cmath>
#include <stdexcept>

#include "widgets/flexbox/message.h"

namespace Tumbra::Flex {

Config& Config::defaults() {
    // Process-wide: the configuration of every node made without one.
    static Config config;
    return config;
}

void Config::setPointScaleFactor(float factor) {
    if (!std::isfinite(factor) || factor < 0.0f)
        throw std::invalid_argument(
            formatMessage("point scale factor must be finite and not negative, got %g", factor));
    pointScaleFactor_ = factor;
}

void Config::setExperimentalFeatureEnabled(ExperimentalFeature feature, bool enabled) {
    const std::uint32_t bit = 1u << static_cast<unsigned>(feature);
    experimentalFeatures_ =
        enabled ? (experimentalFeatures_ | bit) : (experimentalFeatures_ & ~bit);
}

bool Config::isExperimentalFeatureEnabled(ExperimentalFeature feature) const {
    return (experimentalFeatures_ & (1u << static_cast<unsigned>(feature))) != 0;
}

}  // namespace Tumbra::Flex
