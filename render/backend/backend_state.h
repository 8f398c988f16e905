#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/context/render_state.h"
#include "core/math/types.h"
#include "core/options/option_cache.h"
#include "render/backend/bounds.h"
#include "render/backend/frame_data.h"
#include "render/backend/immediate/builtin_meshes.h"
#include "render/backend/immediate/immediate_command.h"
#include "render/backend/meshes.h"
#include "render/backend/raytracing/gpu_bvh.h"
#include "render/backend/raytracing/mesh_bvhs.h"
#include "render/backend/render_lists.h"
#include "render/backend/render_target.h"
#include "render/backend/vertex.h"

// Everything the back end keeps, in one object per start of the renderer.
// It is made at its first use (the scene renderer may submit and queue
// before a renderer starts) and destroyed by the back end's `destroy`, so
// that a renderer started again begins from a new one and nothing is reset
// by hand. Each module of the back end reads and writes its own part here.
// Host thread only.
namespace Tumbra::Renderer3D {

namespace Backend {

/// The frame being prepared (frame.cpp).
struct FrameRecord {
    bool initialised = false;  ///< the graphics layer started
    ViewportData viewport;
    LightingData lighting;
    std::vector<Aabb> litBoxes;  ///< world boxes of the lit items, kept between frames
};

/// The size of the renderer's own framebuffers (render_target.cpp).
struct RenderTarget {
    std::int32_t width = 1;   ///< pixels
    std::int32_t height = 1;  ///< pixels
    std::int32_t tilesX = 1;
    std::int32_t tilesY = 1;
    SizeLimit limit;  ///< the context's largest framebuffer
};

/// The meshes of the shared buffer and every mesh's bounds (meshes.cpp).
struct MeshStore {
    std::vector<Vertex> vertices;        ///< of every shared mesh, in index order
    std::vector<std::uint32_t> indices;  ///< relative to each mesh's base vertex
    std::vector<MeshRecord> records;     ///< by shared index
    std::vector<Aabb> sharedBounds;      ///< by shared index
    std::vector<Aabb> detachedBounds;    ///< by detached index
    std::uint64_t generation = 0;        ///< grows with every stored or released mesh
};

/// The uploaded ground grid (ground_grid.cpp).
struct Grid {
    bool dirty = true;  ///< rebuilt when the next frame is prepared
    std::int32_t vertexCount = 0;
};

/// The cascaded shadow maps of the frame (shadow_cascades.cpp).
struct Cascades {
    std::vector<Math::Matrix4f> matrices;
    std::vector<std::vector<const RenderItem*>> casters;  ///< emptied, not freed, between frames
    std::vector<Aabb> casterBoxes;                        ///< in the light's frame
};

/// What a viewport showed in its previous frame (frame_state.cpp).
struct FrameState {
    TmRenderStateComponent state;
    TmOptionCache options;
    std::uint64_t scene = 0;

    friend bool operator==(const FrameState&, const FrameState&) = default;
};

struct FrameStates {
    std::unordered_map<std::uint32_t, FrameState> byViewport;
    bool dirty = true;  ///< of the last recorded frame
};

}  // namespace Backend

namespace Raytracing {

/// The hierarchies of the shared meshes and their concatenation (mesh_bvhs.cpp).
struct MeshBvhs {
    std::vector<MeshBvh> meshes;  ///< by mesh index
    /// The concatenation, made again after a change.
    bool concatenated = true;
    std::vector<GpuBvhNode> nodes;
    std::vector<float> triangles;
    std::vector<std::int32_t> roots;  ///< by mesh index
};

/// The scene of the ray-traced shadows (scene_bvh.cpp).
struct SceneBvh {
    std::optional<std::uint64_t> fingerprint;  ///< of the scene made last
    std::vector<GpuBvhNode> nodes;
    std::vector<GpuEntityInstance> instances;
};

}  // namespace Raytracing

namespace Immediate {

/// The queue and the state its next primitive takes (immediate.cpp).
struct Queue {
    std::vector<ImmediateCommand> commands;
    Math::Matrix4d matrix{1.0};
    TmColor color{1.0f, 1.0f, 1.0f, 1.0f};
    float lineThickness = 1.0f;  ///< pixels
    TmRenderLayer layer = TmRenderLayer::kInside;
};

/// The built-in meshes as stored (builtin_meshes.cpp).
struct BuiltIns {
    std::array<int, std::size_t(BuiltInMesh::kCount)> indices;  ///< -1 until stored
    bool stored = false;

    BuiltIns() { indices.fill(-1); }
};

}  // namespace Immediate

namespace Backend {

struct BackendState {
    FrameRecord frame;
    RenderTarget renderTarget;
    RenderLists lists;
    std::vector<LineVertex> lineVertices[kLayerCount];  ///< the frame's thick lines by layer
    MeshStore meshes;
    Grid grid;
    Cascades cascades;
    FrameStates frameStates;
    Raytracing::MeshBvhs meshBvhs;
    Raytracing::SceneBvh scene;
    Immediate::Queue immediate;
    Immediate::BuiltIns builtIns;
};

/// The back end's state, made when there is none.
BackendState& backendState();

/// Destroys the back end's state; the next use makes a new one.
void releaseBackendState();

}  // namespace Backend

}  // namespace Tumbra::Renderer3D
