#include <gtest/gtest.h>

#include <cstddef>

#include "render/backend/draw_command.h"
#include "render/backend/instance.h"
#include "render/backend/raytracing/gpu_bvh.h"
#include "render/backend/render_item.h"
#include "render/backend/vertex.h"

namespace {

using namespace Tumbra::Renderer3D;
using Raytracing::GpuBvhNode;
using Raytracing::GpuEntityInstance;

struct Field {
    const char* name;
    std::size_t offset;
    std::size_t expected;
};

// The byte layouts the vertex attributes and the std430 blocks of the
// shaders bind (sizes are checked where the records are declared).
TEST(BackendRecords, LayoutsAreThoseTheShadersBind) {
    const Field fields[] = {
        {"Vertex::normal", offsetof(Vertex, normal), 12},
        {"Vertex::smoothA", offsetof(Vertex, smoothA), 24},
        {"Vertex::smoothB", offsetof(Vertex, smoothB), 36},
        {"LineVertex::color", offsetof(LineVertex, color), 12},
        {"LineVertex::offset", offsetof(LineVertex, offset), 28},
        {"Instance::color", offsetof(Instance, color), 64},
        {"Instance::offsetX", offsetof(Instance, offsetX), 80},
        {"Instance::offsetY", offsetof(Instance, offsetY), 84},
        {"Instance::reserved", offsetof(Instance, reserved), 88},
        {"DrawCommand::instanceCount", offsetof(DrawCommand, instanceCount), 4},
        {"DrawCommand::baseInstance", offsetof(DrawCommand, baseInstance), 8},
        {"DrawCommand::primitiveMode", offsetof(DrawCommand, primitiveMode), 12},
        {"GpuBvhNode::firstChildOrPrim", offsetof(GpuBvhNode, firstChildOrPrim), 12},
        {"GpuBvhNode::max", offsetof(GpuBvhNode, max), 16},
        {"GpuBvhNode::primCount", offsetof(GpuBvhNode, primCount), 28},
        {"GpuEntityInstance::inverseWorld", offsetof(GpuEntityInstance, inverseWorld), 64},
        {"GpuEntityInstance::rootIndex", offsetof(GpuEntityInstance, rootIndex), 128},
        {"GpuEntityInstance::reserved", offsetof(GpuEntityInstance, reserved), 132},
    };
    for (const Field& f : fields) EXPECT_EQ(f.offset, f.expected) << f.name;
}

TEST(BackendRecords, RenderItemDefaults) {
    const RenderItem item;
    EXPECT_EQ(item.meshIndex, -1);
    EXPECT_EQ(item.primitiveMode, TmPrimitiveMode::kTriangles);
    EXPECT_EQ(item.primitiveType, RenderItem::PrimitiveType::kNone);
    EXPECT_EQ(item.lit, 1);
    const Tumbra::Math::Matrix4d identity(1.0);
    EXPECT_EQ(item.normalMatrix, identity);
    EXPECT_EQ(item.modelMatrix, identity);
    EXPECT_EQ(item.thirdMatrix, identity);
    EXPECT_EQ(item.lineThickness, 1.0f);
    EXPECT_EQ(item.color, TmColor(0.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(item.flags, (std::array<std::uint8_t, 4>{0, 1, 1, 1}));
    EXPECT_EQ(item.value, 0);
    EXPECT_EQ(item.kinematic, 0);
    EXPECT_EQ(item.name, "unnamed");
    EXPECT_TRUE(item.entity == Tumbra::ecs::null);
    EXPECT_EQ(item.boundsMin, (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(item.boundsMax, (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(item.layer, TmRenderLayer::kInside);
}

}  // namespace
