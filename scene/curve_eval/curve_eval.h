#pragma once

// The keyframe curve evaluator: keys with tangents, the curve interface it
// reads, and the evaluation.
#include "scene/curve_eval/curve_interface.h"
#include "scene/curve_eval/evaluate.h"
#include "scene/curve_eval/infinity_type.h"
#include "scene/curve_eval/keyframe.h"
#include "scene/curve_eval/tangent.h"
