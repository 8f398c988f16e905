#pragma once

#include "core/export.h"

// Callbacks a layout node owns: the script bindings implement them.

namespace Yoga {

/// A measured content size, in interface pixels.
struct Size {
    double width = 0.0;
    double height = 0.0;
};

/// Sizes a leaf's content for the offered inner size. The modes are the
/// engine's measure modes: 0 undefined (the width or height is NaN and
/// unlimited), 1 exactly, 2 at most.
class TM_API MeasureCallback {
public:
    virtual ~MeasureCallback() = default;
    virtual Size measure(float width, int widthMode, float height, int heightMode) = 0;
};

/// Told when the node turns dirty (it was clean before).
class TM_API DirtiedCallback {
public:
    virtual ~DirtiedCallback() = default;
    virtual void dirtied() = 0;
};

}  // namespace Yoga
