#include "core/logging/math_printers.h"

#include "core/logging/printer_precision.h"
#include "core/math/rotation.h"
#include "core/math/transform.h"
#include "core/math/vector.h"

namespace {

using Tumbra::Logging::withPrinterPrecision;

using Tumbra::Math::Matrix3d;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;

template <typename... T>
std::ostream& printList(std::ostream& stream, const T&... values) {
    const char* separator = "";
    ((withPrinterPrecision(stream) << separator << values, separator = ", "), ...);
    return stream;
}

// Adding zero turns a negative zero into zero, so no angle prints as "-0".
double degrees(double radians) {
    return Tumbra::Math::radiansToDegrees(radians) + 0.0;
}

TmEulerRotation toDegrees(const TmEulerRotation& e) {
    return {degrees(e.x), degrees(e.y), degrees(e.z)};
}

// The matrix split into translation, rotation and scale: the scales are the
// column lengths, the rotation the orthonormalised upper block, and a
// reflection shows on the first axis and scale.
struct Decomposition {
    Vector3d translation;
    TmEulerRotation rotation;
    Vector3d scale;
};

Decomposition decompose(const Matrix4d& m) {
    Vector3d scale{Tumbra::Math::length(Vector3d(m[0])), Tumbra::Math::length(Vector3d(m[1])),
                   Tumbra::Math::length(Vector3d(m[2]))};
    Matrix3d rotation = Tumbra::Math::gramSchmidtOrthonormalize(Matrix3d(m));
    if (Tumbra::Math::determinant(rotation) < 0.0) {
        rotation[0] = -rotation[0];
        scale.x = -scale.x;
    }
    const auto q = Tumbra::Math::quaternionFromMatrix(rotation);
    return {Vector3d(m[3]), Tumbra::Math::toEulerRotation(q), scale};
}

}  // namespace

namespace glm {

std::ostream& operator<<(std::ostream& stream, const Tumbra::Math::Vector3d& v) {
    return printList(stream, v.x, v.y, v.z);
}

std::ostream& operator<<(std::ostream& stream, const Tumbra::Math::Vector3f& v) {
    return printList(stream, v.x, v.y, v.z);
}

std::ostream& operator<<(std::ostream& stream, const Tumbra::Math::Vector4d& v) {
    return printList(stream, v.x, v.y, v.z, v.w);
}

std::ostream& operator<<(std::ostream& stream, const Tumbra::Math::Quaterniond& q) {
    return printList(stream, q.x, q.y, q.z, q.w);
}

std::ostream& operator<<(std::ostream& stream, const Tumbra::Math::Matrix4d& m) {
    const Decomposition parts = decompose(m);
    withPrinterPrecision(stream) << "TmMatrix(\n  translate: " << parts.translation
                                 << "\n  rotate: " << parts.rotation << "\n  scale: " << parts.scale
                                 << "\n)";
    return stream;
}

}  // namespace glm

namespace Tumbra::Math {

std::ostream& operator<<(std::ostream& stream, Rad<double> angle) {
    return withPrinterPrecision(stream) << angle.value() << ", (radians)";
}

}  // namespace Tumbra::Math

std::ostream& operator<<(std::ostream& stream, const TmColor& color) {
    return printList(stream, color.r, color.g, color.b, color.a);
}

std::ostream& operator<<(std::ostream& stream, const TmEulerRotation& rotation) {
    const TmEulerRotation degrees = toDegrees(rotation);
    return printList(stream, degrees.x, degrees.y, degrees.z) << " (degrees)";
}
