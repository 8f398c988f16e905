#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/components/convex_decomposition_component.h"
#include "simulation/decomposition/decomposition_parameters.h"

namespace {

using Tumbra::Physics::ConvexDecompositionParameters;
using Tumbra::Physics::DecompositionFillMode;

TEST(DecompositionParameters, TheComponentOverridesItsSixSettings) {
    struct Case {
        const char* name;
        std::function<void(TmConvexDecompositionComponent&)> set;
        std::function<bool(const ConvexDecompositionParameters&)> holds;
    };
    using P = const ConvexDecompositionParameters&;
    const std::vector<Case> cases = {
        {"fill mode 0: flood fill", [](auto& c) { c.fillMode = TmFillMode{0}; },
         [](P p) { return p.fillMode == DecompositionFillMode::kFloodFill; }},
        {"fill mode 1: surface only", [](auto& c) { c.fillMode = TmFillMode{1}; },
         [](P p) { return p.fillMode == DecompositionFillMode::kSurfaceOnly; }},
        {"fill mode 7: raycast fill", [](auto& c) { c.fillMode = TmFillMode{7}; },
         [](P p) { return p.fillMode == DecompositionFillMode::kRaycastFill; }},
        {"fill mode -1: raycast fill", [](auto& c) { c.fillMode = TmFillMode{-1}; },
         [](P p) { return p.fillMode == DecompositionFillMode::kRaycastFill; }},
        {"resolution 250: 250000 voxels", [](auto& c) { c.resolution = 250; },
         [](P p) { return p.resolution == 250000; }},
        {"concavity 0.3: 0.3 % error", [](auto& c) { c.concavity = 0.3; },
         [](P p) { return p.minVolumePercentError == 0.3; }},
        {"hull count 5", [](auto& c) { c.maxConvexHulls = 5; },
         [](P p) { return p.maxConvexHulls == 5; }},
        {"no hull vertex projection: no shrink wrap",
         [](auto& c) { c.projectHullVertices = false; }, [](P p) { return !p.shrinkWrap; }},
        {"not asynchronous", [](auto& c) { c.asyncACD = false; },
         [](P p) { return !p.asyncDecomposition; }},
    };
    for (const Case& c : cases) {
        TmConvexDecompositionComponent component;
        c.set(component);
        ConvexDecompositionParameters parameters;
        parameters.maxVerticesPerHull = 30;
        Tumbra::ApplyConvexDecompositionComponent(parameters, component);
        EXPECT_TRUE(c.holds(parameters)) << c.name;
        EXPECT_EQ(parameters.maxVerticesPerHull, 30u) << c.name << ": from the shape, not here";
    }
}

}  // namespace
