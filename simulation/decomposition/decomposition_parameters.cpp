#include "simulation/decomposition/decomposition_parameters.h"

#include <algorithm>

#include "core/components/convex_decomposition_component.h"

namespace Tumbra {

namespace {

using Physics::DecompositionFillMode;

DecompositionFillMode fillMode(TmFillMode value) {
    if (value == TmFillMode::kFloodFill) return DecompositionFillMode::kFloodFill;
    if (value == TmFillMode::kSurfaceOnly) return DecompositionFillMode::kSurfaceOnly;
    return DecompositionFillMode::kRaycastFill;
}

std::uint32_t atLeastOne(std::int64_t value) {
    return static_cast<std::uint32_t>(std::max<std::int64_t>(value, 1));
}

}  // namespace

void ApplyConvexDecompositionComponent(Physics::ConvexDecompositionParameters& parameters,
                                       const TmConvexDecompositionComponent& component) {
    parameters.fillMode = fillMode(component.fillMode);
    parameters.resolution = atLeastOne(std::int64_t{component.resolution} * 1000);
    parameters.minVolumePercentError = component.concavity;
    parameters.maxConvexHulls = atLeastOne(component.maxConvexHulls);
    parameters.shrinkWrap = component.projectHullVertices;
    parameters.asyncDecomposition = component.asyncACD;
}

}  // namespace Tumbra
