#include "scene/transforms/final_matrix.h"

#include <utility>
#include <vector>

#include "core/buffers/sampler.h"
#include "core/context/registry.h"
#include "scene/archetype/base_components.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/entity_printer.h"
#include "scene/entities/scene_logger.h"
#include "scene/frames/frames.h"
#include "scene/transforms/buffer_matrices.h"
#include "scene/transforms/matrix_queries.h"
#include "scene/transforms/status_report.h"

namespace Tumbra::Scene {
namespace {

// A false TmEnabledComponent or TmUIEnabledComponent; a missing one counts
// as enabled.
bool disabled(ecs::entity entity) {
    const auto* enabled = TmRegistry.try_get<TmEnabledComponent>(entity);
    const auto* enabledInUi = TmRegistry.try_get<TmUIEnabledComponent>(entity);
    return (enabled && !enabled->value) || (enabledInUi && !enabledInUi->value);
}

// Reports the status and gives the matrix, after a warning.
template <typename... Args>
Math::Matrix4d failWith(TmStatus* status, TmStatus value, const Math::Matrix4d& matrix,
                        fmt::format_string<Args...> text, Args&&... args) {
    logger().warn(text, std::forward<Args>(args)...);
    report(status, value);
    return matrix;
}

}  // namespace

Math::Matrix4d finalMatrix(ecs::entity entity, TmStatus* status) {
    const Math::Matrix4d identity(1.0);
    if (!TmRegistry.valid(entity)) {
        return failWith(status, TmStatus::kInvalid, identity,
                        "finalMatrix failed, because entity {} was invalid", entity);
    }
    const std::vector<ecs::entity> scenes = getScenes(entity);
    if (scenes.empty()) {
        return failWith(status, TmStatus::kSceneError, identity,
                        "finalMatrix failed, because entity {} had no scene", entity);
    }
    if (scenes.size() > 1)
        logger().warn("finalMatrix undefined, because entity {} had more than 1 scene", entity);
    // getScenes gives living solvers only.
    const ecs::entity scene = scenes.front();
    if (disabled(entity)) {
        return failWith(status, TmStatus::kDisabled, identity,
                        "finalMatrix failed, because entity {} was disabled", entity);
    }

    TmStatus restStatus = TmStatus::kSuccess;
    const Math::Matrix4d& rest = restMatrix(entity, scene, &restStatus);
    if (restStatus != TmStatus::kSuccess) {
        return failWith(status, TmStatus::kFailure, identity,
                        "finalMatrix failed, because the rest matrix of entity {} has failed",
                        entity);
    }
    auto& output = TmRegistry.get<TmOutputBufferComponent>(scene);
    if (output.empty())
        return failWith(status, TmStatus::kUninitialised, rest,
                        "Buffer had 0 samples, this is a bug");
    const TmOutputSample& sample =
        Sampler::at(output, static_cast<unsigned long>(getSampleFrame(scene)));
    if (sample.state == TmSampleState::kInitialised) {
        return failWith(status, TmStatus::kUninitialised, rest,
                        "finalMatrix failed, because output sample has not yet been written to");
    }
    const auto found = sample.transforms.find(entity);
    if (found == sample.transforms.end()) {
        return failWith(status, TmStatus::kUninitialised, rest, "{} did not exist, this is a bug",
                        entity);
    }
    report(status, TmStatus::kSuccess);
    return found->second.matrix * scaleMatrix(entity);
}

}  // namespace Tumbra::Scene
