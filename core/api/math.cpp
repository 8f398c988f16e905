#include "core/api/math.h"

#include "core/math/math_functions.h"

namespace Math = Tumbra::Math;

Math::Vector3d TmTransformPoint(const Math::Matrix4d& m, const Math::Vector3d& p) {
    return Math::transformPoint(m, p);
}

Math::Matrix4d TmDescaleMatrix(const Math::Matrix4d& m) {
    return Math::descaleMatrix(m);
}

Math::Vector3d TmScaleFromMatrix(const Math::Matrix4d& m) {
    return Math::scaleFromMatrix(m);
}

Math::Matrix4d& TmSetTranslation(Math::Matrix4d& m, const Math::Vector3d& v) {
    return Math::setTranslation(m, v);
}

Math::Matrix4d& TmPreTranslate(Math::Matrix4d& m, const Math::Vector3d& v) {
    return Math::preTranslate(m, v);
}

Math::Matrix4d& TmPostTranslate(Math::Matrix4d& m, const Math::Vector3d& v) {
    return Math::postTranslate(m, v);
}

Math::Matrix4d& TmSetRotation(Math::Matrix4d& m, const Math::Quaterniond& q) {
    return Math::setRotation(m, q);
}

Math::Matrix4d& TmPreRotate(Math::Matrix4d& m, const Math::Quaterniond& q) {
    return Math::preRotate(m, q);
}

Math::Matrix4d& TmPostRotate(Math::Matrix4d& m, const Math::Quaterniond& q) {
    return Math::postRotate(m, q);
}

Math::Matrix4d& TmPreRotate(Math::Matrix4d& m, const TmEulerRotation& e) {
    return Math::preRotate(m, e);
}

Math::Matrix4d& TmPostRotate(Math::Matrix4d& m, const TmEulerRotation& e) {
    return Math::postRotate(m, e);
}

Math::Matrix4d& TmPreScale(Math::Matrix4d& m, const Math::Vector3d& v) {
    return Math::preScale(m, v);
}

Math::Matrix4d& TmPostScale(Math::Matrix4d& m, const Math::Vector3d& v) {
    return Math::postScale(m, v);
}

Math::Matrix4d& TmSetScale(Math::Matrix4d& m, const Math::Vector3d& v) {
    return Math::setScale(m, v);
}

TmBoundingBox& TmExpand(TmBoundingBox& box, const Math::Vector3d& p) {
    return Math::expand(box, p);
}

TmBoundingBox& TmExpand(TmBoundingBox& box, const TmBoundingBox& other) {
    return Math::expand(box, other);
}

TmBoundingBox& TmTransform(TmBoundingBox& box, const Math::Matrix4d& m) {
    return Math::transform(box, m);
}

Math::Vector3d TmCentroid(const TmBoundingBox& box) {
    return Math::centroid(box);
}

Math::Quaterniond TmToQuaternion(const TmEulerRotation& e) {
    return Math::toQuaternion(e);
}

TmEulerRotation TmToEulerRotation(const Math::Quaterniond& q) {
    return Math::toEulerRotation(q);
}

TmEulerRotation TmToEulerRotation(const Math::Matrix4d& m) {
    return Math::toEulerRotation(m);
}

Math::Matrix4d TmToMatrix(const Math::Quaterniond& q) {
    return Math::toMatrix(q);
}

Math::Matrix4d TmToMatrix(const TmEulerRotation& e) {
    return Math::toMatrix(e);
}

Math::Matrix4d TmToPhysicalScale(const Math::Matrix4d& m, double k) {
    return Math::toPhysicalScale(m, k);
}

void TmToPhysicalScale(Math::Matrix4d* m, double k) {
    return Math::toPhysicalScale(m, k);
}

bool TmIsEqual(const Math::Vector3d& a, const Math::Vector3d& b, double tolerance) {
    return Math::isEqual(a, b, tolerance);
}

bool TmIsZero(const Math::Vector3d& v, double tolerance) {
    return Math::isZero(v, tolerance);
}

bool TmIsZero(double x, double tolerance) {
    return Math::isZero(x, tolerance);
}

bool TmAnyLessThanZero(const Math::Vector3d& v) {
    return Math::anyLessThanZero(v);
}

bool TmGreaterThanZero(const Math::Vector3d& v) {
    return Math::greaterThanZero(v);
}

bool TmGreaterThanZero(const Math::Vector3f& v) {
    return Math::greaterThanZero(v);
}

bool TmContains(const TmBoundingBox& box, const Math::Vector3d& p) {
    return Math::contains(box, p);
}

Math::Vector3d TmTransformVector(const Math::Matrix4d& m, const Math::Vector3d& v) {
    return Math::transformVector(m, v);
}

Math::Vector3d TmTransformVector(const Math::Matrix3d& m, const Math::Vector3d& v) {
    return Math::transformVector(m, v);
}

Math::Vector3d TmTransformVector(const Math::Quaterniond& q, const Math::Vector3d& v) {
    return Math::transformVector(q, v);
}

Math::Vector3d TmTransformVector(const TmEulerRotation& e, const Math::Vector3d& v) {
    return Math::transformVector(e, v);
}

Math::Vector3d TmXAxis(const Math::Matrix4d& m) {
    return Math::xAxis(m);
}

Math::Vector3d TmYAxis(const Math::Matrix4d& m) {
    return Math::yAxis(m);
}

Math::Vector3d TmZAxis(const Math::Matrix4d& m) {
    return Math::zAxis(m);
}

Math::Matrix4d TmInvert(const Math::Matrix4d& m) {
    return Math::invert(m);
}

Math::Matrix4d TmLookAt(const Math::Vector3d& position, const Math::Vector3d& direction,
                        const Math::Vector3d& up) {
    return Math::lookAt(position, direction, up);
}

Math::Quaterniond TmRotation(const Math::Vector3d& from, const Math::Vector3d& to) {
    return Math::rotation(from, to);
}

Math::Quaterniond TmRotation(const Math::Matrix4d& m) {
    return Math::rotation(m);
}

Math::Quaterniond TmRotationFast(const Math::Matrix4d& m) {
    return Math::rotationFast(m);
}

double TmDegreesToRadians(double degrees) {
    return Math::degreesToRadians(degrees);
}

double TmRadiansToDegrees(double radians) {
    return Math::radiansToDegrees(radians);
}

Math::Matrix4d TmMathReflect(const Math::Matrix4d& m, TmAxis axis) {
    return Math::reflect(m, axis);
}

Math::Quaterniond TmMathReflect(const Math::Quaterniond& q, TmAxis axis) {
    return Math::reflect(q, axis);
}

double TmMathAngle(const Math::Vector3d& a, const Math::Vector3d& b) {
    return Math::angle(a, b);
}

Math::Vector3d TmMathNormalise(const Math::Vector3d& v) {
    return Math::normalise(v);
}

double TmMathDistance(const Math::Vector3d& a, const Math::Vector3d& b) {
    return Math::distance(a, b);
}

double TmMathDistance(const Math::Vector2d& a, const Math::Vector2d& b) {
    return Math::distance(a, b);
}

bool TmMathLinePlaneIntersection(const Math::Vector3d& planeNormal,
                                 const Math::Vector3d& planePoint, const Math::Vector3d& lineStart,
                                 const Math::Vector3d& lineEnd, Math::Vector3d& point, double& t) {
    return Math::linePlaneIntersection(planeNormal, planePoint, lineStart, lineEnd, point, t);
}

Math::Vector3d TmMathLineLineIntersection(const Math::Vector3d& a0, const Math::Vector3d& a1,
                                          const Math::Vector3d& b0, const Math::Vector3d& b1,
                                          float epsilon) {
    return Math::lineLineIntersection(a0, a1, b0, b1, epsilon);
}

Math::Quaterniond TmMathRotation(const Math::Matrix4d& m) {
    return Math::rotation(m);
}

double TmMathFit(double x, double a, double b, double c, double d) {
    return (x - c) * (b - a) / (d - c) + a;
}

Math::Vector3d TmToPhysicalScale(const Math::Vector3d& v, double s) {
    return v * s;
}

Math::Vector3d TmToApplicationScale(const Math::Vector3d& v, double s) {
    return s == 0.0 ? Math::Vector3d(0.0) : v / s;
}
