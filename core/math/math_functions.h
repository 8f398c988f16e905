#pragma once

// All math functions of Tumbra::Math.
#include "core/math/bounding_box_math.h"
#include "core/math/interpolation.h"
#include "core/math/intersection.h"
#include "core/math/reflection.h"
#include "core/math/rotation.h"
#include "core/math/transform.h"
#include "core/math/types.h"
#include "core/math/vector.h"
