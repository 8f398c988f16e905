#include "scene/transforms/scale_mapping.h"

#include "core/components/rest_component.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "core/logging/output_streams.h"
#include "core/math/transform.h"
#include "scene/frames/frames.h"

namespace Tumbra::Scene {
namespace {

double sceneScale(ecs::entity scene) {
    const auto* solver = TmRegistry.try_get<TmSolverComponent>(scene);
    return solver ? solver->sceneScale : 1.0;
}

}  // namespace

Math::Vector3d toRenderScale(const Math::Vector3d& v, ecs::entity scene) {
    const double s = sceneScale(scene);
    return s == 0.0 ? Math::Vector3d(0.0) : v / s;
}

Math::Vector3d toPhysicalScale(const Math::Vector3d& v, ecs::entity scene) {
    const double s = sceneScale(scene);
    return s == 0.0 ? Math::Vector3d(0.0) : v * s;
}

Math::Matrix4d toRenderScale(Math::Matrix4d m, ecs::entity scene) {
    Math::toApplicationScale(&m, sceneScale(scene));
    return m;
}

Math::Matrix4d toPhysicalScale(const Math::Matrix4d& m, ecs::entity scene) {
    const double s = sceneScale(scene);
    return s == 0.0 ? Math::Matrix4d(1.0) : Math::toPhysicalScale(m, s);
}

Math::Matrix4d mapToPhysics(const Math::Matrix4d& m, ecs::entity) {
    getLoggingErrorStream() << "mapToPhysics not implemented";
    return m;
}

Math::Matrix4d mapToRender(const Math::Matrix4d& m, ecs::entity scene) {
    return TmRegistry.get<TmRestComponent>(sceneOrCurrent(scene)).matrix * m;
}

}  // namespace Tumbra::Scene
