#include "geometry/limit_shapes.h"

#include <cmath>
#include <numbers>

#include "geometry/checks.h"

namespace Tumbra::Geometry {

namespace {

void addLine(TmMeshComponent& mesh, std::uint32_t a, std::uint32_t b) {
    mesh.indices.insert(mesh.indices.end(), {a, b});
}

/// The swing angle in the direction phi about X (0 towards +Y) on the ellipse
/// with semi-axis a towards Y and b towards Z.
double ellipseAngle(double a, double b, double phi) {
    const double ca = b * std::cos(phi);
    const double sb = a * std::sin(phi);
    const double denominator = std::sqrt(ca * ca + sb * sb);
    return denominator == 0.0 ? 0.0 : a * b / denominator;
}

}  // namespace

TmMeshComponent SwingWireframe2(double swing1, double swing2, TmColor color) {
    checkFinite("SwingWireframe2", "swing1", swing1);
    checkFinite("SwingWireframe2", "swing2", swing2);
    TmMeshComponent mesh;
    mesh.vertices.emplace_back(0.0, 0.0, 0.0);
    for (unsigned k = 0; k < kLimitShapePoints; ++k) {
        const double phi = 2.0 * std::numbers::pi * k / kLimitShapePoints;
        const double theta = ellipseAngle(std::abs(swing2), std::abs(swing1), phi);
        mesh.vertices.emplace_back(std::cos(theta), std::sin(theta) * std::cos(phi),
                                   std::sin(theta) * std::sin(phi));
        addLine(mesh, 1 + k, 1 + (k + 1) % kLimitShapePoints);
    }
    for (unsigned spoke = 0; spoke < 4; ++spoke)
        addLine(mesh, 0, 1 + spoke * kLimitShapePoints / 4);
    mesh.colors.assign(mesh.vertices.size(), color);
    return mesh;
}

TmMeshComponent TwistWireframe2(double minimum, double maximum, TmColor color) {
    checkFinite("TwistWireframe2", "minimum", minimum);
    checkFinite("TwistWireframe2", "maximum", maximum);
    TmMeshComponent mesh;
    mesh.vertices.emplace_back(0.0, 0.0, 0.0);
    for (unsigned i = 0; i <= kLimitShapePoints; ++i) {
        const double t = minimum + (maximum - minimum) * i / kLimitShapePoints;
        mesh.vertices.emplace_back(0.0, std::cos(t), std::sin(t));
        addLine(mesh, i, i + 1);
    }
    addLine(mesh, kLimitShapePoints + 1, 0);
    mesh.colors.assign(mesh.vertices.size(), color);
    return mesh;
}

}  // namespace Tumbra::Geometry
