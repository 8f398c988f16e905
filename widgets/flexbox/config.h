#pragma once

#include <cstdint>

#include "widgets/flexbox/style_enums.h"

namespace Tumbra::Flex {

/// Settings shared by the nodes of a tree. A node keeps a pointer to its
/// configuration, which must outlive it; nodes made without one use
/// Config::defaults().
class Config {
public:
    /// The process-wide configuration of nodes made without one.
    static Config& defaults();

    /// Layout is snapped to a grid of 1 / factor points; 0 switches rounding
    /// off. Throws std::invalid_argument when negative or not finite.
    void setPointScaleFactor(float factor);
    float pointScaleFactor() const { return pointScaleFactor_; }

    /// Bits of compatibility behaviour asked for by the caller; stored only.
    void setErrata(std::uint32_t errata) { errata_ = errata; }
    std::uint32_t errata() const { return errata_; }

    /// Web defaults: new nodes lay out as rows, lines stretch, items shrink
    /// by 1 and the flex shorthand keeps an auto basis.
    void setUseWebDefaults(bool enabled) { useWebDefaults_ = enabled; }
    bool useWebDefaults() const { return useWebDefaults_; }

    void setExperimentalFeatureEnabled(ExperimentalFeature feature, bool enabled);
    bool isExperimentalFeatureEnabled(ExperimentalFeature feature) const;

private:
    float pointScaleFactor_ = 1.0f;
    std::uint32_t errata_ = 0;
    std::uint32_t experimentalFeatures_ = 0;
    bool useWebDefaults_ = false;
};

}  // namespace Tumbra::Flex
