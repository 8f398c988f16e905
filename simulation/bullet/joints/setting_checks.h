#pragma once

#include <LinearMath/btTransform.h>

namespace Tumbra::Joints {

/// Throws std::invalid_argument naming the setting and its value unless
/// lowest <= value <= highest (NaN fails).
void checkSetting(const char* setting, btScalar value, btScalar lowest, btScalar highest);

/// Throws std::invalid_argument unless every element of the transform is
/// finite and its basis is a rotation (within 1e-6).
void checkFrame(const char* setting, const btTransform& frame);

}  // namespace Tumbra::Joints
