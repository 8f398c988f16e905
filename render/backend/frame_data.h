#pragma once

#include "core/math/types.h"

namespace Tumbra::Renderer3D {

/// The camera and viewport of a frame, as the passes read them.
struct ViewportData {
    Math::Matrix4f projection{1.0f};
    Math::Matrix4f view{1.0f};            ///< world to view
    Math::Matrix4f viewInverse{1.0f};     ///< view to world
    Math::Matrix4f projectionView{1.0f};  ///< projection x view
    float width = 0.0f;                   ///< pixels
    float height = 0.0f;                  ///< pixels
    float depthOffset = 0.0f;             ///< subtracted from the clip depth of overlays
};

/// The light of a frame.
struct LightingData {
    float ambient = 0.0f;   ///< strength, 0 to 1
    float diffuse = 0.0f;   ///< strength, 0 to 1
    float specular = 0.0f;  ///< strength, 0 to 1
    /// The direction the light shines in, world space, not necessarily of
    /// unit length.
    Math::Vector3f direction{0.0f};
    Math::Vector3f color{0.0f};  ///< RGB, 0 to 1
    float size = 0.0f;           ///< light size of the soft shadows
};

}  // namespace Tumbra::Renderer3D
