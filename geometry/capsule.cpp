#include "geometry/capsule.h"

#include <stdexcept>

#include <fmt/format.h>

#include "geometry/checks.h"
#include "geometry/revolution.h"

namespace Tumbra::Geometry {

namespace {

std::vector<ProfileRing> checkedProfile(const char* function, unsigned hemisphereRings,
                                        unsigned cylinderRings, unsigned segments,
                                        double halfLength) {
    checkCount(function, "hemisphereRings", hemisphereRings, 1);
    checkCount(function, "cylinderRings", cylinderRings, 1);
    checkCount(function, "segments", segments, 3);
    checkFinite(function, "halfLength", halfLength);
    if (halfLength < 0.0)
        throw std::invalid_argument(
            fmt::format("{}: halfLength is {}, expected 0 or more", function, halfLength));
    return capsuleProfile(hemisphereRings, cylinderRings, halfLength);
}

}  // namespace

TmMeshComponent Capsule3DSolid(unsigned hemisphereRings, unsigned cylinderRings, unsigned segments,
                               double halfLength) {
    if (hemisphereRings == 0 && cylinderRings == 0 && segments <= 2) return {};
    return revolveSolid(
        checkedProfile("Capsule3DSolid", hemisphereRings, cylinderRings, segments, halfLength),
        segments);
}

TmMeshComponent Capsule3DWireframe(unsigned hemisphereRings, unsigned cylinderRings,
                                   unsigned segments, double halfLength) {
    if (hemisphereRings == 0 && cylinderRings == 0) return {};
    return revolveWireframe(
        checkedProfile("Capsule3DWireframe", hemisphereRings, cylinderRings, segments, halfLength),
        segments);
}

}  // namespace Tumbra::Geometry
