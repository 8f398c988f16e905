#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "core/logging/math_printers.h"
#include "core/math/rotation.h"
#include "core/math/transform.h"

using namespace Tumbra::Math;

namespace {

template <typename T>
std::string print(const T& value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

}  // namespace

TEST(LoggingMathPrinters, VectorsQuaternionsColoursAndAngles) {
    EXPECT_EQ(print(Vector3d(1.23456, -2.0, 0.5)), "1.23, -2, 0.5");
    EXPECT_EQ(print(Vector3f(0.25f, 1.0f, 3.0f)), "0.25, 1, 3");
    EXPECT_EQ(print(Vector4d(1.0, 2.0, 3.0, 4.0)), "1, 2, 3, 4");
    EXPECT_EQ(print(quaternion(0.1, 0.2, 0.3, 0.9)), "0.1, 0.2, 0.3, 0.9");
    EXPECT_EQ(print(TmColor(1.0f, 0.5f, 0.25f, 1.0f)), "1, 0.5, 0.25, 1");
    EXPECT_EQ(print(TmEulerRotation{std::numbers::pi / 2, 0.0, -std::numbers::pi}),
              "90, 0, -180 (degrees)");
    EXPECT_EQ(print(Radd(1.5)), "1.5, (radians)");
}

TEST(LoggingMathPrinters, PrecisionStaysAtThree) {
    std::ostringstream stream;
    stream << Vector3d(0.0, 0.0, 0.0) << ' ' << 3.14159;
    EXPECT_EQ(stream.str(), "0, 0, 0 3.14");
}

TEST(LoggingMathPrinters, IdentityMatrix) {
    EXPECT_EQ(print(Matrix4d(1.0)),
              "TmMatrix(\n  translate: 0, 0, 0\n  rotate: 0, 0, 0 (degrees)\n  scale: 1, 1, 1\n)");
}

TEST(LoggingMathPrinters, MatrixDecomposesTranslationRotationAndScale) {
    Matrix4d m = toMatrix(TmEulerRotation{0.0, 0.0, std::numbers::pi / 2});
    preScale(m, Vector3d(2.0, 3.0, 4.0));
    setTranslation(m, Vector3d(1.0, 2.0, 3.0));
    EXPECT_EQ(print(m),
              "TmMatrix(\n  translate: 1, 2, 3\n  rotate: 0, 0, 90 (degrees)\n  scale: 2, 3, 4\n)");
}

TEST(LoggingMathPrinters, ReflectionShowsOnTheFirstScale) {
    Matrix4d m(1.0);
    preScale(m, Vector3d(-2.0, 1.0, 1.0));
    EXPECT_EQ(print(m),
              "TmMatrix(\n  translate: 0, 0, 0\n  rotate: 0, 0, 0 (degrees)\n  scale: -2, 1, 1\n)");
}
