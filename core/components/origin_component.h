#pragma once

#include "core/math/types.h"

/// A marker's origin matrix, from its "originMatrix".
struct TmOriginComponent {
    Tumbra::Math::Matrix4d matrix{1.0};
};
