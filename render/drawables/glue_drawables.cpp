#include "render/drawables/glue_drawables.h"

#include "core/components/cluster_constraints.h"
#include "core/components/marker_drawables.h"
#include "core/context/registry.h"
#include "core/math/transform.h"
#include "render/backend/immediate/immediate.h"
#include "render/drawables/cluster_pieces_drawn.h"
#include "scene/connections/membership.h"

namespace Tumbra::Renderer3D {

namespace {

constexpr TmColor kIntact{1.0f, 0.9f, 0.2f, 1.0f};
constexpr TmColor kBroken{0.2f, 0.2f, 0.2f, 1.0f};

/// Cluster space to world: the first piece's rest pose less its centroid.
Math::Matrix4d clusterBase(const TmClusterPieces& pieces) {
    if (pieces.count == 0 || pieces.restMatrices.empty()) return Math::Matrix4d(1.0);
    const Math::Vector3d centroid =
        pieces.centroids.empty() ? Math::Vector3d(0.0) : pieces.centroids[0] * pieces.scale;
    return pieces.restMatrices[0] * Math::translationMatrix(-centroid);
}

/// The glue frame moved with the piece of `pieceIndices[i]`, or unmoved
/// when the list is shorter.
Math::Matrix4d anchor(const TmClusterPieces& pieces,
                      const std::vector<TmTransformComponent>* current,
                      const std::vector<std::uint16_t>& pieceIndices, std::size_t i,
                      const Math::Matrix4d& glue) {
    return i < pieceIndices.size()
               ? _getClusterConstraintFrame(pieces, current, pieceIndices[i], glue)
               : glue;
}

void submitCluster(ecs::entity solver, ecs::entity cluster, float radius) {
    const auto* constraints = TmRegistry.try_get<TmClusterConstraints>(cluster);
    const auto* pieces = TmRegistry.try_get<TmClusterPieces>(cluster);
    const auto* drawable = TmRegistry.try_get<TmRenderDrawableComponent>(cluster);
    if (!constraints || !pieces || !drawable || !drawable->visible) return;
    const std::vector<TmTransformComponent>* current =
        _getClusterTransformsForRender(solver, cluster);
    const Math::Matrix4d base = clusterBase(*pieces);
    for (std::size_t i = 0; i < constraints->frames.size(); ++i) {
        const bool broken = i < constraints->broken.size() && constraints->broken[i];
        const Math::Matrix4d glue = base * constraints->frames[i];
        const Math::Vector3d a =
            Math::translation(anchor(*pieces, current, constraints->pieceA, i, glue));
        Immediate::setColor(broken ? kBroken : kIntact);
        Immediate::SphereFilled(a, radius);
        if (!drawable->selected || !broken) continue;
        Immediate::Line(a,
                        Math::translation(anchor(*pieces, current, constraints->pieceB, i, glue)));
    }
}

}  // namespace

Math::Matrix4d _getClusterConstraintFrame(const TmClusterPieces& pieces,
                                          const std::vector<TmTransformComponent>* current,
                                          std::uint64_t index, const Math::Matrix4d& frame) {
    if (index >= pieces.restMatrices.size()) return frame;
    const Math::Matrix4d& rest = pieces.restMatrices[index];
    const Math::Matrix4d& piece = current && index < current->size() ? (*current)[index].matrix
                                  : index < pieces.matrices.size()   ? pieces.matrices[index]
                                                                     : rest;
    return piece * Math::inverse(rest) * frame;
}

void submitClusterConstraints(ecs::entity solver, float drawScale) {
    Immediate::setLineThickness(1.0f);
    const float radius = drawScale > 0.0001f ? 0.25f / drawScale : 2500.0f;
    for (ecs::entity cluster : Scene::findMembers(solver, TmArchetype::kCluster, false))
        submitCluster(solver, cluster, radius);
}

}  // namespace Tumbra::Renderer3D
