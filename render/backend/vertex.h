#pragma once

#include <array>

// The vertex records the back end hands to the GPU, uploaded as raw bytes.
namespace Tumbra::Renderer3D {

/// A mesh vertex: four float 3-vectors (model space). 48 bytes.
struct Vertex {
    std::array<float, 3> position{};
    std::array<float, 3> normal{};   ///< the limit drawables carry their colour here
    std::array<float, 3> smoothA{};  ///< smooth normal A
    std::array<float, 3> smoothB{};  ///< smooth normal B
};
static_assert(sizeof(Vertex) == 48);

/// A vertex of a thick line. 36 bytes.
struct LineVertex {
    std::array<float, 3> position{};  ///< world space
    std::array<float, 4> color{};     ///< RGBA, 0 to 1
    std::array<float, 2> offset{};    ///< screen-space offset, pixels
};
static_assert(sizeof(LineVertex) == 36);

}  // namespace Tumbra::Renderer3D
