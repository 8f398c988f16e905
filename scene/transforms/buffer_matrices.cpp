#include "scene/transforms/buffer_matrices.h"

#include "core/buffers/sampler.h"
#include "core/components/rest_component.h"
#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "scene/entities/entity_printer.h"
#include "scene/entities/scene_logger.h"
#include "scene/frames/frames.h"
#include "scene/transforms/status_report.h"

namespace Tumbra::Scene {
namespace {

// The entity's matrix in the scene's buffer of that type at the index
// (clamped to the last sample); one identity per buffer type otherwise.
template <typename Buffer>
const Math::Matrix4d& bufferMatrix(ecs::entity entity, ecs::entity scene, unsigned long index,
                                   TmStatus* status) {
    static const Math::Matrix4d identity(1.0);
    Buffer& buffer = TmRegistry.get<Buffer>(scene);
    if (buffer.empty()) {
        report(status, TmStatus::kFailure);
        logger().warn("Buffer was empty");
        return identity;
    }
    const auto& transforms = Sampler::at(buffer, index).transforms;
    if (const auto recorded = transforms.find(entity); recorded != transforms.end()) {
        report(status, TmStatus::kSuccess);
        return recorded->second.matrix;
    }
    report(status, TmStatus::kFailure);
    logger().warn("Entity {} did not exist in buffer @ {}", entity, index);
    logger().warn("These entities existed @ {}:", index);
    for (const auto& recorded : transforms) logger().warn(" - {}", recorded.first);
    return identity;
}

// The sample frame as a buffer index; a negative frame lies beyond any end.
unsigned long sampleIndex(ecs::entity scene) {
    return static_cast<unsigned long>(getSampleFrame(scene));
}

}  // namespace

const Math::Matrix4d& restMatrix(ecs::entity entity, ecs::entity scene, TmStatus* status) {
    if (entity == (TmArchetype::kSolver | TmArchetype::kEnvironment | TmArchetype::kNote)) {
        return TmRegistry.get<TmRestComponent>(entity).matrix;
    }
    return bufferMatrix<TmAnimationBufferComponent>(entity, scene, 0, status);
}

const Math::Matrix4d& animationMatrix(ecs::entity entity, ecs::entity scene, TmStatus* status) {
    const auto& buffer = TmRegistry.get<TmAnimationBufferComponent>(scene);
    return bufferMatrix<TmAnimationBufferComponent>(entity, scene, buffer.currentIndex, status);
}

const Math::Matrix4d& simulationMatrix(ecs::entity entity, ecs::entity scene, TmStatus* status) {
    return bufferMatrix<TmSimulationBufferComponent>(entity, scene, sampleIndex(scene), status);
}

const Math::Matrix4d& outputMatrix(ecs::entity entity, ecs::entity scene, TmStatus* status) {
    return bufferMatrix<TmOutputBufferComponent>(entity, scene, sampleIndex(scene), status);
}

}  // namespace Tumbra::Scene
