#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "simulation/cooking/convex_mesh_desc_valid.h"
#include "simulation/physics_log.h"

using namespace Tumbra::geometry;

namespace {

class ValidityRules : public PhysicsLogTest {
protected:
    /// A description that passes: 8 points to compute the hull of.
    ConvexMeshDesc valid() const {
        ConvexMeshDesc d;
        d.points = {8, 12, points.data()};
        d.flags.computeConvex = true;
        return d;
    }
    /// With six stored polygons and their indices.
    ConvexMeshDesc withPolygons() const {
        ConvexMeshDesc d = valid();
        d.flags.computeConvex = false;
        d.polygons = {6, sizeof(HullPolygonDesc), polygons.data()};
        d.indices = {24, 4, indices.data()};
        return d;
    }

    std::array<float, 24> points{};
    std::array<HullPolygonDesc, 6> polygons{};
    std::array<std::uint32_t, 24> indices{};
    std::array<float, 8> samples{};
};

}  // namespace

TEST_F(ValidityRules, EachRuleIsTestedInOrderAndLogsItsText) {
    const SdfDesc badSdf{0.0f, {2, 2, 2}, {8, 4, samples.data()}};
    const struct {
        const char* rule;
        std::function<void(ConvexMeshDesc&)> edit;
        const char* text;
    } cases[] = {
        {"1 points", [](ConvexMeshDesc& d) { d.points.count = 2; },
         "At least 1 trig's worth of desc.points"},
        {"1 16-bit indices",
         [](ConvexMeshDesc& d) { d.points.count = 65536, d.flags.indices16Bit = true; },
         "At least 1 trig's worth of desc.points"},
        {"2", [](ConvexMeshDesc& d) { d.points.data = nullptr; }, "no points.data"},
        {"3", [](ConvexMeshDesc& d) { d.points.stride = 8; },
         "Should be at least one point's worth of data"},
        {"4", [](ConvexMeshDesc& d) { d.quantizedCount = 3; }, "quantizedCount < 4"},
        {"5", [](ConvexMeshDesc& d) { d.flags.computeConvex = false; },
         "desc.flags != PxConvexFlag::eCOMPUTE_CONVEX"},
        {"6", [&](ConvexMeshDesc& d) { d = withPolygons(), d.polygons.count = 3; },
         "polygons.count < 4"},
        {"7", [&](ConvexMeshDesc& d) { d = withPolygons(), d.indices.data = nullptr; },
         "Indices must be provided together with polygons"},
        {"8 32-bit", [&](ConvexMeshDesc& d) { d = withPolygons(), d.indices.stride = 2; },
         "indices.stride < 4"},
        {"8 16-bit",
         [&](ConvexMeshDesc& d) {
             d = withPolygons(), d.flags.indices16Bit = true, d.indices.stride = 1;
         },
         "indices.stride < 2"},
        {"9", [&](ConvexMeshDesc& d) { d = withPolygons(), d.polygons.stride = 16; },
         "polygons.stride < 20"},
        {"10", [](ConvexMeshDesc& d) { d.flags.planeShifting = true, d.vertexLimit = 3; },
         "flags & PxConvexFlag::ePLANE_SHIFTING && desc.vertexLimit < 4"},
        {"11", [](ConvexMeshDesc& d) { d.vertexLimit = 7; },
         "desc.vertexLimit < 8 without PxConvexFlag::ePLANE_SHIFTING: 7"},
        {"12", [](ConvexMeshDesc& d) { d.vertexLimit = 256; }, "vertexLimit > 255: 256"},
        {"13", [](ConvexMeshDesc& d) { d.polygonLimit = 3; }, "polygonLimit < 4"},
        {"14", [](ConvexMeshDesc& d) { d.polygonLimit = 256; }, "polygonLimit > 255"},
        {"15", [&](ConvexMeshDesc& d) { d.sdf = &badSdf; }, "sdf bad"},
        // The first failing rule is the one logged.
        {"2 before 12", [](ConvexMeshDesc& d) { d.points.data = nullptr, d.vertexLimit = 999; },
         "no points.data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        clearLog();
        ConvexMeshDesc d = valid();
        c.edit(d);
        EXPECT_FALSE(_isPxConvexMeshDescValid(d));
        EXPECT_EQ(logged(), std::vector<std::string>{
                                std::string("[warning] _isPxConvexMeshDescValid(): ") + c.text});
    }
}

TEST_F(ValidityRules, ValidDescriptionsPassSilently) {
    const SdfDesc goodSdf{0.5f, {2, 2, 2}, {8, 4, samples.data()}};
    const struct {
        const char* name;
        std::function<void(ConvexMeshDesc&)> edit;
    } cases[] = {
        {"points to compute", [](ConvexMeshDesc&) {}},
        {"stored polygons", [&](ConvexMeshDesc& d) { d = withPolygons(); }},
        {"plane shifting allows 4 vertices",
         [](ConvexMeshDesc& d) { d.flags.planeShifting = true, d.vertexLimit = 4; }},
        {"limits at their bounds",
         [](ConvexMeshDesc& d) { d.vertexLimit = 8, d.polygonLimit = 4, d.quantizedCount = 4; }},
        {"a valid distance field", [&](ConvexMeshDesc& d) { d.sdf = &goodSdf; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConvexMeshDesc d = valid();
        c.edit(d);
        EXPECT_TRUE(_isPxConvexMeshDescValid(d));
    }
    EXPECT_TRUE(logged().empty());
}
