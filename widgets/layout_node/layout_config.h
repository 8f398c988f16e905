#pragma once

#include <memory>

#include "core/export.h"

namespace Tumbra::Flex {
class Config;
}

namespace Yoga {

/// Owns one flexbox engine configuration, for the scripts. Layout nodes
/// always use the engine's default configuration: none is ever attached to
/// a node.
class TM_API Config {
public:
    /// A config on the heap; destroy releases it.
    static Config* create();
    /// Nothing for null.
    static void destroy(Config* config);

    Config();
    ~Config();
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    /// feature 0 .. 31 (std::invalid_argument otherwise); stored only.
    void setExperimentalFeatureEnabled(int feature, bool enabled);
    bool isExperimentalFeatureEnabled(int feature) const;
    /// Layout snaps to a grid of 1 / factor pixels; 0 switches rounding off.
    /// Throws std::invalid_argument when negative or not finite.
    void setPointScaleFactor(float factor);
    /// Compatibility bits; stored only.
    void setErrata(int errata);
    int getErrata() const;
    void setUseWebDefaults(bool enabled);
    bool useWebDefaults() const;

private:
    std::unique_ptr<Tumbra::Flex::Config> config_;
};

}  // namespace Yoga
