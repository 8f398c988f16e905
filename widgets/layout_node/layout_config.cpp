#include "widgets/layout_node/layout_config.h"

#include <stdexcept>
#include <string>

#include "widgets/flexbox/config.h"

namespace Yoga {

namespace {

Tumbra::Flex::ExperimentalFeature featureOf(int feature) {
    // The engine keeps the switches as bits of a 32-bit word.
    if (feature < 0 || feature > 31)
        throw std::invalid_argument("experimental feature " + std::to_string(feature) +
                                    " is not 0 to 31");
    return static_cast<Tumbra::Flex::ExperimentalFeature>(feature);
}

}  // namespace

Config* Config::create() {
    return new Config;
}

void Config::destroy(Config* config) {
    delete config;
}

Config::Config() : config_(std::make_unique<Tumbra::Flex::Config>()) {}

Config::~Config() = default;

void Config::setExperimentalFeatureEnabled(int feature, bool enabled) {
    config_->setExperimentalFeatureEnabled(featureOf(feature), enabled);
}

bool Config::isExperimentalFeatureEnabled(int feature) const {
    return config_->isExperimentalFeatureEnabled(featureOf(feature));
}

void Config::setPointScaleFactor(float factor) {
    config_->setPointScaleFactor(factor);
}

void Config::setErrata(int errata) {
    config_->setErrata(static_cast<std::uint32_t>(errata));
}

int Config::getErrata() const {
    return static_cast<int>(config_->errata());
}

void Config::setUseWebDefaults(bool enabled) {
    config_->setUseWebDefaults(enabled);
}

bool Config::useWebDefaults() const {
    return config_->useWebDefaults();
}

}  // namespace Yoga
