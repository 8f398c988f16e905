#pragma once

#include "core/export.h"
#include "core/math/types.h"
#include "core/shared/bounding_box.h"
#include "core/shared/enums.h"
#include "core/shared/euler_rotation.h"

// The exported math and transform functions. Each forwards to the
// Tumbra::Math function of the same name (TmMath and Tm dropped, first letter
// lower-case) unless it says otherwise.

TM_API Tumbra::Math::Vector3d TmTransformPoint(const Tumbra::Math::Matrix4d& m,
                                               const Tumbra::Math::Vector3d& p);
TM_API Tumbra::Math::Matrix4d TmDescaleMatrix(const Tumbra::Math::Matrix4d& m);
TM_API Tumbra::Math::Vector3d TmScaleFromMatrix(const Tumbra::Math::Matrix4d& m);
TM_API Tumbra::Math::Matrix4d& TmSetTranslation(Tumbra::Math::Matrix4d& m,
                                                const Tumbra::Math::Vector3d& v);
TM_API Tumbra::Math::Matrix4d& TmPreTranslate(Tumbra::Math::Matrix4d& m,
                                              const Tumbra::Math::Vector3d& v);
TM_API Tumbra::Math::Matrix4d& TmPostTranslate(Tumbra::Math::Matrix4d& m,
                                               const Tumbra::Math::Vector3d& v);
TM_API Tumbra::Math::Matrix4d& TmSetRotation(Tumbra::Math::Matrix4d& m,
                                             const Tumbra::Math::Quaterniond& q);
TM_API Tumbra::Math::Matrix4d& TmPreRotate(Tumbra::Math::Matrix4d& m,
                                           const Tumbra::Math::Quaterniond& q);
TM_API Tumbra::Math::Matrix4d& TmPostRotate(Tumbra::Math::Matrix4d& m,
                                            const Tumbra::Math::Quaterniond& q);
TM_API Tumbra::Math::Matrix4d& TmPreRotate(Tumbra::Math::Matrix4d& m, const TmEulerRotation& e);
TM_API Tumbra::Math::Matrix4d& TmPostRotate(Tumbra::Math::Matrix4d& m, const TmEulerRotation& e);
TM_API Tumbra::Math::Matrix4d& TmPreScale(Tumbra::Math::Matrix4d& m,
                                          const Tumbra::Math::Vector3d& v);
TM_API Tumbra::Math::Matrix4d& TmPostScale(Tumbra::Math::Matrix4d& m,
                                           const Tumbra::Math::Vector3d& v);
TM_API Tumbra::Math::Matrix4d& TmSetScale(Tumbra::Math::Matrix4d& m,
                                          const Tumbra::Math::Vector3d& v);
TM_API TmBoundingBox& TmExpand(TmBoundingBox& box, const Tumbra::Math::Vector3d& p);
TM_API TmBoundingBox& TmExpand(TmBoundingBox& box, const TmBoundingBox& other);
TM_API TmBoundingBox& TmTransform(TmBoundingBox& box, const Tumbra::Math::Matrix4d& m);
TM_API Tumbra::Math::Vector3d TmCentroid(const TmBoundingBox& box);
TM_API Tumbra::Math::Quaterniond TmToQuaternion(const TmEulerRotation& e);
TM_API TmEulerRotation TmToEulerRotation(const Tumbra::Math::Quaterniond& q);
TM_API TmEulerRotation TmToEulerRotation(const Tumbra::Math::Matrix4d& m);
TM_API Tumbra::Math::Matrix4d TmToMatrix(const Tumbra::Math::Quaterniond& q);
TM_API Tumbra::Math::Matrix4d TmToMatrix(const TmEulerRotation& e);
TM_API Tumbra::Math::Matrix4d TmToPhysicalScale(const Tumbra::Math::Matrix4d& m, double k);
TM_API void TmToPhysicalScale(Tumbra::Math::Matrix4d* m, double k);
TM_API bool TmIsEqual(const Tumbra::Math::Vector3d& a, const Tumbra::Math::Vector3d& b,
                      double tolerance);
TM_API bool TmIsZero(const Tumbra::Math::Vector3d& v, double tolerance);
TM_API bool TmIsZero(double x, double tolerance);
TM_API bool TmAnyLessThanZero(const Tumbra::Math::Vector3d& v);
TM_API bool TmGreaterThanZero(const Tumbra::Math::Vector3d& v);
TM_API bool TmGreaterThanZero(const Tumbra::Math::Vector3f& v);
TM_API bool TmContains(const TmBoundingBox& box, const Tumbra::Math::Vector3d& p);
TM_API Tumbra::Math::Vector3d TmTransformVector(const Tumbra::Math::Matrix4d& m,
                                                const Tumbra::Math::Vector3d& v);
TM_API Tumbra::Math::Vector3d TmTransformVector(const Tumbra::Math::Matrix3d& m,
                                                const Tumbra::Math::Vector3d& v);
TM_API Tumbra::Math::Vector3d TmTransformVector(const Tumbra::Math::Quaterniond& q,
                                                const Tumbra::Math::Vector3d& v);
TM_API Tumbra::Math::Vector3d TmTransformVector(const TmEulerRotation& e,
                                                const Tumbra::Math::Vector3d& v);
TM_API Tumbra::Math::Vector3d TmXAxis(const Tumbra::Math::Matrix4d& m);
TM_API Tumbra::Math::Vector3d TmYAxis(const Tumbra::Math::Matrix4d& m);
TM_API Tumbra::Math::Vector3d TmZAxis(const Tumbra::Math::Matrix4d& m);
TM_API Tumbra::Math::Matrix4d TmInvert(const Tumbra::Math::Matrix4d& m);
TM_API Tumbra::Math::Matrix4d TmLookAt(const Tumbra::Math::Vector3d& position,
                                       const Tumbra::Math::Vector3d& direction,
                                       const Tumbra::Math::Vector3d& up);
TM_API Tumbra::Math::Quaterniond TmRotation(const Tumbra::Math::Vector3d& from,
                                            const Tumbra::Math::Vector3d& to);
TM_API Tumbra::Math::Quaterniond TmRotation(const Tumbra::Math::Matrix4d& m);
TM_API Tumbra::Math::Quaterniond TmRotationFast(const Tumbra::Math::Matrix4d& m);
TM_API double TmDegreesToRadians(double degrees);
TM_API double TmRadiansToDegrees(double radians);
TM_API Tumbra::Math::Matrix4d TmMathReflect(const Tumbra::Math::Matrix4d& m, TmAxis axis);
TM_API Tumbra::Math::Quaterniond TmMathReflect(const Tumbra::Math::Quaterniond& q, TmAxis axis);
TM_API double TmMathAngle(const Tumbra::Math::Vector3d& a, const Tumbra::Math::Vector3d& b);
TM_API Tumbra::Math::Vector3d TmMathNormalise(const Tumbra::Math::Vector3d& v);
TM_API double TmMathDistance(const Tumbra::Math::Vector3d& a, const Tumbra::Math::Vector3d& b);
TM_API double TmMathDistance(const Tumbra::Math::Vector2d& a, const Tumbra::Math::Vector2d& b);
TM_API bool TmMathLinePlaneIntersection(const Tumbra::Math::Vector3d& planeNormal,
                                        const Tumbra::Math::Vector3d& planePoint,
                                        const Tumbra::Math::Vector3d& lineStart,
                                        const Tumbra::Math::Vector3d& lineEnd,
                                        Tumbra::Math::Vector3d& point, double& t);
TM_API Tumbra::Math::Vector3d TmMathLineLineIntersection(const Tumbra::Math::Vector3d& a0,
                                                         const Tumbra::Math::Vector3d& a1,
                                                         const Tumbra::Math::Vector3d& b0,
                                                         const Tumbra::Math::Vector3d& b1,
                                                         float epsilon);
/// The same as TmRotation(m).
TM_API Tumbra::Math::Quaterniond TmMathRotation(const Tumbra::Math::Matrix4d& m);

/// Maps x from [c, d] onto [a, b] (Tumbra::Math::fit).
TM_API double TmMathFit(double x, double a, double b, double c, double d);
/// v times s, component-wise.
TM_API Tumbra::Math::Vector3d TmToPhysicalScale(const Tumbra::Math::Vector3d& v, double s);
/// v divided by s, component-wise; the zero vector when s is 0.
TM_API Tumbra::Math::Vector3d TmToApplicationScale(const Tumbra::Math::Vector3d& v, double s);
