#include <cmath>
#include <vector>

#include "archetypes/post_process/post_process_fixture.h"
#include "core/components/change_flags.h"
#include "core/components/convex_mesh_component.h"
#include "core/components/drawable_component.h"
#include "core/components/field_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/group_ui_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/mesh_component.h"
#include "core/components/note_events.h"
#include "core/components/rigid_component.h"
#include "core/components/tapered_capsule_component.h"
#include "core/events/events.h"
#include "simulation/handles/slots.h"
#include "simulation/world/physx_system.h"

namespace {

namespace PostProcess = Tumbra::PostProcess;

/// The physics world started, and markers drawn by mass.
class MarkersStep : public PostProcessFixture {
protected:
    void SetUp() override {
        PostProcessFixture::SetUp();
        Tumbra::PhysXSystem::init();
        shown(marker, Vector3d(1));
    }
    void TearDown() override {
        TmRegistry.clear();
        Tumbra::PhysXSystem::destroy();
        PostProcessFixture::TearDown();
    }

    /// A box of the extents at rest at the origin whose shape changed, drawn by mass.
    void shown(entity e, const Vector3d& extents) const {
        rest(e, Matrix4d(1.0));
        auto& shape = get<TmGeometryDescriptionComponent>(e);
        shape.type = TmGeometryType::kBox;
        shape.extents = Tumbra::Math::Vector3f(extents);
        get<TmDrawableComponent>(e).displayType = TmDisplayType::kMass;
        get<TmMeshChangedComponent>(e).physics = true;
    }
    entity box(const char* name, const Vector3d& extents) const {
        const entity e = member(name);
        shown(e, extents);
        return e;
    }
};

TEST_F(MarkersStep, ChangedShapesGetBodiesAndFieldPointsAndTheFlagIsCleared) {
    const entity untouched = box("untouched", Vector3d(2));
    get<TmMeshChangedComponent>(untouched).physics = false;
    auto& graph = TmGlobals->get<TmDependencyGraph>();
    const auto geometry = [](entity e) { return block(e).findProperty("outputGeometry")->node; };
    graph.setClean(geometry(marker));
    graph.setClean(geometry(untouched));
    PostProcess::Markers(solver);
    EXPECT_TRUE(graph.isDirty(geometry(marker)));
    EXPECT_FALSE(graph.isDirty(geometry(untouched)));
    EXPECT_FALSE(get<TmMeshChangedComponent>(marker).physics);
    EXPECT_TRUE(TmRegistry.get<Tumbra::Physics::DynamicBodySlot>(marker));
    EXPECT_GT(get<TmRigidComponent>(marker).mass, 0.0f);
    EXPECT_EQ(get<TmFieldComponent>(marker).points.size(), 8u);
    EXPECT_TRUE(get<TmFieldComponent>(untouched).points.empty());
    EXPECT_FALSE(TmRegistry.all_of<Tumbra::Physics::DynamicBodySlot>(untouched) &&
                 TmRegistry.get<Tumbra::Physics::DynamicBodySlot>(untouched));
}

TEST_F(MarkersStep, DisplayLevelsSpreadOverTheRangeOfTheMarkersDrawnByMass) {
    const entity middle = box("middle", Vector3d(2));
    const entity heavy = box("heavy", Vector3d(3));
    const entity held = box("held", Vector3d(4));
    get<TmRigidComponent>(held).kinematic = true;
    get<TmRigidComponent>(marker).friction = 0.2f;
    get<TmRigidComponent>(heavy).friction = 0.4f;
    get<TmRigidComponent>(held).restitution = 0.5f;
    PostProcess::Markers(solver);
    const float light = get<TmRigidComponent>(marker).mass;
    const float most = get<TmRigidComponent>(heavy).mass;
    ASSERT_LT(light, most);
    EXPECT_EQ(get<TmRigidComponent>(marker).displayMass, 0.0f);
    EXPECT_FLOAT_EQ(get<TmRigidComponent>(middle).displayMass,
                    (get<TmRigidComponent>(middle).mass - light) / (most - light));
    EXPECT_EQ(get<TmRigidComponent>(heavy).displayMass, 1.0f);
    EXPECT_EQ(get<TmRigidComponent>(held).displayMass, 1.0f);  // kinematic, out of the range
    EXPECT_FLOAT_EQ(get<TmRigidComponent>(marker).displayFriction, 0.2f / 0.8f);
    EXPECT_FLOAT_EQ(get<TmRigidComponent>(heavy).displayFriction, 0.5f);
    EXPECT_FLOAT_EQ(get<TmRigidComponent>(held).displayRestitution, 1.0f);
    EXPECT_FLOAT_EQ(get<TmRigidComponent>(heavy).displayRestitution, 0.1f / 0.5f);
}

TEST_F(MarkersStep, OneMassOrNoFrictionGivesFiniteLevels) {
    auto& rigid = get<TmRigidComponent>(marker);
    rigid.friction = 0.0f;
    rigid.restitution = 0.0f;
    PostProcess::Markers(solver);
    EXPECT_EQ(rigid.displayMass, 0.5f);  // the middle of a range of one mass
    EXPECT_EQ(rigid.displayFriction, 0.0f);
    EXPECT_EQ(rigid.displayRestitution, 0.0f);
}

TEST_F(MarkersStep, MarkersOutsideAGroupCollideByTheirOwnGroupAbove0) {
    const entity none = box("none", Vector3d(1));
    get<TmMarkerUIComponent>(marker).collisionGroup = 5;
    get<TmMarkerUIComponent>(none).collisionGroup = -1;
    PostProcess::Markers(solver);
    EXPECT_EQ(get<TmRigidComponent>(marker).collisionGroup, 5);
    EXPECT_EQ(get<TmRigidComponent>(none).collisionGroup, 0);
}

TEST_F(MarkersStep, ATaperedCapsuleGetsItsMeshInTheShapeFrameCookedAndItsSpheres) {
    auto& shape = get<TmGeometryDescriptionComponent>(marker);
    shape.type = TmGeometryType::kTaperedCapsule;
    shape.length = 2.0f;
    shape.radius = 0.5f;
    shape.radiusEnd = 0.25f;
    shape.offset = Vector3d(0, 3, 0);
    get<TmMarkerUIComponent>(marker).shapeRadiusEndFromChild = false;
    PostProcess::Markers(solver);
    const auto& pieces = get<std::vector<TmMeshComponent>>(marker);
    ASSERT_EQ(pieces.size(), 1u);
    ASSERT_FALSE(pieces[0].vertices.empty());
    EXPECT_EQ(pieces[0].normals.size(), pieces[0].vertices.size());
    double low = 1e9, high = -1e9;
    for (const Vector3d& v : pieces[0].vertices) {
        low = std::min(low, v.x);
        high = std::max(high, v.x);
        EXPECT_NEAR(v.y, 3.0, 0.5 + 1e-9);
    }
    EXPECT_NEAR(low, -1.5, 0.01);  // the start sphere about x = -1
    EXPECT_NEAR(high, 1.25, 0.01);
    EXPECT_EQ(get<std::vector<TmConvexMeshComponent>>(marker).size(), 1u);
    const auto& spheres = get<Tumbra::TmTaperedCapsuleComponent>(marker).points;
    ASSERT_FALSE(spheres.empty());
    EXPECT_EQ(spheres.front().position, Vector3d(-1, 3, 0));
    EXPECT_EQ(spheres.back().radius, 0.25);
    EXPECT_TRUE(get<TmFieldComponent>(marker).points.empty());
}

std::vector<TmNoteEventType> gHeard;
void hear(TmInstrumentEvent& event) {
    gHeard.push_back(event.type);
}

TEST_F(MarkersStep, TheStartStateRunsEveryStepAndResetsInstrumentsOnlyWhenTheFrameChanged) {
    const entity g = group("rGroup", marker);
    get<TmGroupUIComponent>(g).inputType = TmBehaviour::kKinematic;
    get<TmMarkerUIComponent>(marker).collisionGroup = 0;
    const entity instrument = make(TmArchetype::kInstrument, "drums");
    ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(instrument, solver));
    ASSERT_EQ(TmStatus::kSuccess, host.setString(instrument, "typeName", "Snare", false));
    TmOn<TmInstrumentEvent>().connect<&hear>();
    for (const bool frameChanged : {false, true}) {
        SCOPED_TRACE(frameChanged);
        gHeard.clear();
        PostProcess::afterStartState(solver, frameChanged);
        EXPECT_EQ(gHeard.size(), frameChanged ? 1u : 0u);
    }
    TmOn<TmInstrumentEvent>().disconnect<&hear>();
    EXPECT_TRUE(get<TmRigidComponent>(marker).kinematic);
    EXPECT_EQ(get<TmRigidComponent>(marker).collisionGroup,
              static_cast<std::int64_t>(static_cast<std::uint32_t>(g)) + 256);
    EXPECT_FALSE(get<TmMeshChangedComponent>(marker).physics);
}

}  // namespace
