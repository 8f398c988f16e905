#pragma once

#include <cstdint>

#include "core/buffers/sample_types.h"
#include "core/shared/color.h"

// The contacts of the selected bodies and their impulses, into the
// immediate queue. Host thread only.
namespace Tumbra::Renderer3D {

/// How one contact is drawn: the point's and the impulse tip's colours and
/// the line thickness (pixels).
struct ContactStyle {
    TmColor point;
    TmColor tip;
    float thickness = 1.0f;
};

/// The style of a contact's flags: plain; a constraint force (2) before a
/// flag 4; then a static or kinematic side (8); then both sides in one
/// character (16), which also draws 2 pixels thick.
ContactStyle contactStyle(std::uint32_t flags);

/// For each contact of a selected body (TmDrawableComponent's flag) that
/// shares a bit with `mask`: a filled sphere of radius 0.5 / drawScale at
/// p = position / drawScale (the origin, and sizes unscaled, for a draw
/// scale of 0), a line from p along the impulse v = impulse x substeps /
/// 1000 as long as the option drawForceScale x cbrt(|v|), and a filled
/// sphere of radius 0.25 / drawScale at its tip.
void submitContacts(const TmSimulationSample& simulation, float drawScale, std::uint32_t substeps,
                    std::uint32_t mask);

}  // namespace Tumbra::Renderer3D
