#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/buffers/sampler.h"
#include "core/components/cluster_constraints.h"
#include "core/components/cluster_pieces.h"
#include "core/components/color_component.h"
#include "core/components/drawable_component.h"
#include "core/components/end_effector_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/joint_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "core/math/transform.h"
#include "core/options/option_cache.h"
#include "render/drawables/contact_drawables.h"
#include "render/drawables/drawable_colors.h"
#include "render/drawables/drawable_queue.h"
#include "render/drawables/end_effector_drawables.h"
#include "render/drawables/glue_drawables.h"
#include "render/drawables/inertia_drawables.h"
#include "render/drawables/pin_drawables.h"
#include "render/util2d/px.h"

namespace {

using namespace DrawableQueue;
using namespace Tumbra::Renderer3D;

constexpr std::uint32_t kMask = 29;

class ConstraintDrawables : public Fixture {
protected:
    /// A simulation sample with one contact on the marker.
    Tumbra::TmSimulationSample contactSample(std::uint32_t flags, const Vector3d& position,
                                             const Vector3d& impulse) const {
        Tumbra::TmSimulationSample sample;
        TmContactPointInfo contact;
        contact.position = position;
        contact.impulse = impulse;
        contact.flags = flags;
        sample.contacts[marker] = {contact};
        return sample;
    }
    void select(entity e, bool on = true) { TmRegistry.get<TmDrawableComponent>(e).flag = on; }
};

TEST_F(ConstraintDrawables, ContactsTakeTheColourAndThicknessOfTheirFlags) {
    const float dd = 0xdd / 255.0f, ee = 0xee / 255.0f, x55 = 0x55 / 255.0f;
    const TmColor plain{dd, dd, 0, 1}, plainTip{1, 1, x55, 1};
    const TmColor force{dd, 0, dd, 1}, forceTip{1, x55, 1, 1};
    const TmColor four{0, dd, dd, 1}, fourTip{x55, 1, 1, 1};
    const TmColor kinematic{ee, ee, dd, 1};
    const TmColor character{1, 0.2f, 0.2f, 1}, characterTip{1, 0.4f, 0.4f, 1};
    struct Case {
        const char* name;
        std::uint32_t flags;
        bool drawn;
        TmColor point, tip;
        float thickness;
    };
    const std::vector<Case> cases = {
        {"contact", 1, true, plain, plainTip, 1},
        {"constraint force only: masked out", 2, false, {}, {}, 0},
        {"constraint force beats 4", 1 | 2 | 4, true, force, forceTip, 1},
        {"flag 4", 4, true, four, fourTip, 1},
        {"static or kinematic side", 1 | 8, true, kinematic, kinematic, 1},
        {"one character", 1 | 16, true, character, characterTip, 2},
        {"one character beats 8", 1 | 8 | 16, true, character, characterTip, 2},
    };
    select(marker);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Immediate::clear();
        submitContacts(contactSample(c.flags, Vector3d(1, 2, 3), Vector3d(0, 250, 0)), 1.0f, 4,
                       kMask);
        if (!c.drawn) {
            EXPECT_TRUE(queue().empty());
            continue;
        }
        ASSERT_EQ(queue().size(), 3u) << "point, impulse line, tip";
        EXPECT_TRUE(near(queue()[0].item.color, c.point)) << str(queue()[0].item.color);
        EXPECT_TRUE(near(queue()[1].item.color, c.point)) << str(queue()[1].item.color);
        EXPECT_TRUE(near(queue()[2].item.color, c.tip)) << str(queue()[2].item.color);
        for (const ImmediateCommand& command : queue())
            EXPECT_EQ(command.item.lineThickness, c.thickness);
        EXPECT_EQ(queue()[0].item.primitiveType, Type::kSphereFilled);
        EXPECT_EQ(queue()[2].item.primitiveType, Type::kSphereFilled);
    }
}

TEST_F(ConstraintDrawables, TheImpulseLineGrowsWithTheCubeRootOfTheImpulse) {
    struct Case {
        const char* name;
        Vector3d position, impulse;
        std::uint32_t substeps;
        float drawScale;
        Vector3d point, tip;
        double pointRadius, tipRadius;
    };
    // v = impulse x substeps / 1000; tip = p + 0.2 cbrt(|v|) v / |v|.
    const std::vector<Case> cases = {
        {"unit impulse", {1, 2, 3}, {0, 250, 0}, 4, 1.0f, {1, 2, 3}, {1, 2.2, 3}, 0.5, 0.25},
        {"eight times as much, twice as long",
         {0, 0, 0},
         {0, 0, 2000},
         4,
         1.0f,
         {0, 0, 0},
         {0, 0, 0.4},
         0.5,
         0.25},
        {"more substeps", {0, 0, 0}, {-1000, 0, 0}, 8, 1.0f, {0, 0, 0}, {-0.4, 0, 0}, 0.5, 0.25},
        {"draw scale 2", {4, 0, 0}, {0, 250, 0}, 4, 2.0f, {2, 0, 0}, {2, 0.2, 0}, 0.25, 0.125},
        {"no impulse", {1, 0, 0}, {0, 0, 0}, 4, 1.0f, {1, 0, 0}, {1, 0, 0}, 0.5, 0.25},
        {"draw scale 0", {4, 0, 0}, {0, 250, 0}, 4, 0.0f, {0, 0, 0}, {0, 0.2, 0}, 0.5, 0.25},
    };
    select(marker);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Immediate::clear();
        submitContacts(contactSample(1, c.position, c.impulse), c.drawScale, c.substeps, kMask);
        ASSERT_EQ(queue().size(), 3u);
        EXPECT_TRUE(near(centre(queue()[0]), c.point)) << str(centre(queue()[0]));
        EXPECT_NEAR(radius(queue()[0]), c.pointRadius, 1e-6);
        EXPECT_TRUE(near(point(queue()[1], 0), c.point)) << str(point(queue()[1], 0));
        EXPECT_TRUE(near(point(queue()[1], 1), c.tip, 1e-5)) << str(point(queue()[1], 1));
        EXPECT_TRUE(near(centre(queue()[2]), c.tip, 1e-5)) << str(centre(queue()[2]));
        EXPECT_NEAR(radius(queue()[2]), c.tipRadius, 1e-6);
    }
    TmGlobals->get<TmOptionCache>().drawForceScale = 1.0;
    Immediate::clear();
    submitContacts(contactSample(1, Vector3d(0), Vector3d(0, 250, 0)), 1.0f, 4, kMask);
    EXPECT_TRUE(near(point(queue().at(1), 1), Vector3d(0, 1, 0), 1e-5))
        << "the option scales the line";
}

TEST_F(ConstraintDrawables, OnlyTheSelectedBodiesShowTheirContacts) {
    submitContacts(contactSample(1, Vector3d(0), Vector3d(0, 1, 0)), 1.0f, 4, kMask);
    EXPECT_TRUE(queue().empty());
    select(solver);
    submitContacts(contactSample(1, Vector3d(0), Vector3d(0, 1, 0)), 1.0f, 4, kMask);
    EXPECT_TRUE(queue().empty()) << "a selected solver does not select its members' contacts";
}

/// A cluster of two pieces whose centroids sit at x = -1 and x = +1, the
/// cluster at rest at the origin, with one glue constraint at the origin.
class Glue : public ConstraintDrawables {
protected:
    void SetUp() override {
        ConstraintDrawables::SetUp();
        cluster = make(TmArchetype::kCluster, "cluster");
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(cluster, solver));
        TmClusterPieces pieces;
        pieces.count = 2;
        pieces.centroids = {Vector3d(-1, 0, 0), Vector3d(1, 0, 0)};
        pieces.restMatrices = {translationMatrix(pieces.centroids[0]),
                               translationMatrix(pieces.centroids[1])};
        pieces.matrices = pieces.restMatrices;
        TmRegistry.emplace_or_replace<TmClusterPieces>(cluster, pieces);
        TmClusterConstraints glue;
        glue.count = 1;
        glue.pieceA = {0};
        glue.pieceB = {1};
        glue.frames = {Matrix4d(1.0)};
        glue.broken = {false};
        TmRegistry.emplace_or_replace<TmClusterConstraints>(cluster, glue);
        drawn(cluster, -1);
    }

    /// The output sample places the pieces where the physics moved them.
    void moved(const Vector3d& a, const Vector3d& b) {
        Tumbra::TmOutputSample sample;
        sample.clusterTransforms[cluster].transforms = {{}, {}};
        sample.clusterTransforms[cluster].transforms[0].matrix = translationMatrix(a);
        sample.clusterTransforms[cluster].transforms[1].matrix = translationMatrix(b);
        (void)Tumbra::Sampler::insert(TmRegistry.get<Tumbra::TmOutputBufferComponent>(solver),
                                      sample, 0);
    }

    entity cluster{};
};

TEST_F(Glue, GlueSpheresShrinkWithTheDrawScaleAndShowWhetherTheyHold) {
    const TmColor intact{1, 0.9f, 0.2f, 1}, broken{0.2f, 0.2f, 0.2f, 1};
    struct Case {
        float drawScale;
        bool broken;
        double radius;
        TmColor color;
    };
    for (const Case& c : {Case{1.0f, false, 0.25, intact}, Case{0.5f, true, 0.5, broken},
                          Case{0.0001f, false, 2500, intact}, Case{0.0f, false, 2500, intact}}) {
        SCOPED_TRACE("draw scale " + std::to_string(c.drawScale));
        TmRegistry.get<TmClusterConstraints>(cluster).broken = {c.broken};
        Immediate::clear();
        submitClusterConstraints(solver, c.drawScale);
        ASSERT_EQ(queue().size(), 1u) << "no line while the cluster is not selected";
        EXPECT_EQ(queue()[0].item.primitiveType, Type::kSphereFilled);
        EXPECT_NEAR(radius(queue()[0]), c.radius, 1e-3);
        EXPECT_TRUE(near(queue()[0].item.color, c.color)) << str(queue()[0].item.color);
        EXPECT_TRUE(near(centre(queue()[0]), Vector3d(0))) << str(centre(queue()[0]));
    }
}

TEST_F(Glue, ASelectedClusterJoinsTheSeparatedAnchorsOfBrokenGlue) {
    moved(Vector3d(-1, -3, 0), Vector3d(1, 5, 0));
    TmRegistry.get<Tumbra::TmRenderDrawableComponent>(cluster).selected = true;
    submitClusterConstraints(solver, 1.0f);
    ASSERT_EQ(queue().size(), 1u) << "intact glue draws no line";
    EXPECT_TRUE(near(centre(queue()[0]), Vector3d(0, -3, 0)))
        << "the anchor follows the first piece: " << str(centre(queue()[0]));

    TmRegistry.get<TmClusterConstraints>(cluster).broken = {true};
    Immediate::clear();
    submitClusterConstraints(solver, 1.0f);
    ASSERT_EQ(queue().size(), 2u);
    EXPECT_TRUE(near(point(queue()[1], 0), Vector3d(0, -3, 0))) << str(point(queue()[1], 0));
    EXPECT_TRUE(near(point(queue()[1], 1), Vector3d(0, 5, 0))) << str(point(queue()[1], 1));

    TmRegistry.get<Tumbra::TmRenderDrawableComponent>(cluster).visible = false;
    Immediate::clear();
    submitClusterConstraints(solver, 1.0f);
    EXPECT_TRUE(queue().empty()) << "an invisible cluster";
}

TEST_F(Glue, AConstraintFrameFollowsItsPieceFromTheBestPoseKnown) {
    const TmClusterPieces& pieces = TmRegistry.get<TmClusterPieces>(cluster);
    std::vector<Tumbra::TmTransformComponent> current(1);
    current[0].matrix = translationMatrix(Vector3d(-1, 7, 0));
    TmClusterPieces stored = pieces;
    stored.matrices = {translationMatrix(Vector3d(-1, 0, 4))};
    TmClusterPieces restOnly = pieces;
    restOnly.matrices.clear();
    struct Case {
        const char* name;
        const TmClusterPieces* pieces;
        const std::vector<Tumbra::TmTransformComponent>* current;
        std::uint64_t index;
        Vector3d expected;
    };
    const Matrix4d frame = translationMatrix(Vector3d(0, 1, 0));
    for (const Case& c :
         {Case{"current pose", &pieces, &current, 0, {0, 8, 0}},
          Case{"stored pose beyond the current list", &stored, &current, 1, {0, 1, 0}},
          Case{"stored pose without current", &stored, nullptr, 0, {0, 1, 4}},
          Case{"rest pose without a stored one", &restOnly, nullptr, 1, {0, 1, 0}},
          Case{"no such piece", &pieces, &current, 2, {0, 1, 0}}}) {
        const Vector3d got = Tumbra::Math::translation(
            _getClusterConstraintFrame(*c.pieces, c.current, c.index, frame));
        EXPECT_TRUE(near(got, c.expected)) << c.name << ": " << str(got);
    }
}

TEST_F(ConstraintDrawables, EndEffectorsShowTheirPointsAndContactNormals) {
    struct Case {
        const char* name;
        Tumbra::TmEndEffectorComponent::Type type;
        Vector3d normal;
        std::size_t spheres, lines;
    };
    using Effector = Tumbra::TmEndEffectorComponent;
    const std::vector<Case> cases = {
        {"off", Effector::kOff, {0, 1, 0}, 0, 0},
        {"position", Effector::kPosition, {0, 1, 0}, 1, 0},
        {"contact point", Effector::kContactPoint, {0, 2, 0}, 1, 1},
        {"contact point without a normal", Effector::kContactPoint, {0, 0.0005, 0}, 1, 0},
        {"contact area", Effector::kContactArea, {0, 2, 0}, 4, 4},
    };
    const entity effector = TmRegistry.create();
    Tumbra::TmAnimationSample animation;
    animation.drives[effector] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tumbra::TmEndEffectorComponent component;
        component.type = c.type;
        component.contactSurfacePoint1 = Vector3d(1, 0, 0);
        component.contactSurfacePoint4 = Vector3d(4, 0, 0);
        component.contactSurfaceNormal1 = component.contactSurfaceNormal2 =
            component.contactSurfaceNormal3 = component.contactSurfaceNormal4 = c.normal;
        TmRegistry.emplace_or_replace<Tumbra::TmEndEffectorComponent>(effector, component);
        Immediate::clear();
        submitEndEffectors(animation);
        std::size_t spheres = 0, lines = 0;
        for (const ImmediateCommand& command : queue()) {
            const bool sphere = command.item.primitiveType == Type::kSphereFilled;
            spheres += sphere;
            lines += !sphere;
            EXPECT_TRUE(near(command.item.color,
                             sphere ? TmColor{0.2f, 0.2f, 0.2f, 1} : TmColor{1, 0, 0, 1}));
            if (sphere) {
                EXPECT_NEAR(radius(command), 0.2, 1e-6);
            }
        }
        EXPECT_EQ(spheres, c.spheres);
        EXPECT_EQ(lines, c.lines);
        if (c.lines == 0) continue;
        EXPECT_TRUE(near(point(queue()[1], 0), Vector3d(1, 0, 0)));
        EXPECT_TRUE(near(point(queue()[1], 1), Vector3d(1, 1, 0)))
            << "a unit line along the normal: " << str(point(queue()[1], 1));
    }
}

TEST_F(ConstraintDrawables, APinOutlinesItsBodyWhereThePinWantsIt) {
    const entity parentBody = make(TmArchetype::kMarker, "parent");
    const entity pin = make(TmArchetype::kPinConstraint, "pin");
    const entity effector = make(TmArchetype::kEndEffector, "effector");
    for (entity e : {pin, effector}) {
        auto& joint = TmRegistry.emplace_or_replace<TmJointComponent>(e);
        joint.parent = parentBody;
        joint.child = marker;
    }
    drawn(marker, 7);
    Tumbra::TmSimulationSample simulation;
    simulation.transforms[marker].matrix = translationMatrix(Vector3d(50, 0, 0));
    simulation.transforms[parentBody].matrix = translationMatrix(Vector3d(0, 10, 0));
    const Matrix4d rest = translationMatrix(Vector3d(0, 0, 100));
    const Matrix4d target = translationMatrix(Vector3d(1, 0, 0));
    struct Case {
        const char* name;
        bool worldspace, parentSimulated;
        TmSolverType solverType;
        std::size_t outlines;
        Vector3d at;
    };
    for (const Case& c :
         {Case{"follows the parent", false, true, TmSolverType::kStrong, 1, {1, 10, 100}},
          Case{"world space", true, true, TmSolverType::kStrong, 1, {1, 0, 100}},
          Case{"parent not simulated", false, false, TmSolverType::kStrong, 1, {1, 0, 100}},
          Case{"whole-body control adds end effectors",
               false,
               true,
               TmSolverType::kWholeBodyControl,
               2,
               {1, 10, 100}}}) {
        SCOPED_TRACE(c.name);
        TmRegistry.get<TmSolverComponent>(solver).type = c.solverType;
        Tumbra::TmAnimationSample animation;
        for (entity e : {pin, effector}) {
            animation.drives[e].worldspace = c.worldspace;
            animation.drives[e].target = target;
        }
        Tumbra::TmSimulationSample sample = simulation;
        if (!c.parentSimulated) sample.transforms.erase(parentBody);
        Backend::clearRenderLists();
        submitPins(animation, sample, rest, solver);
        const auto& outlines = Backend::getOutlineRenderItems(TmRenderLayer::kInside);
        ASSERT_EQ(outlines.size(), c.outlines);
        const RenderItem& item = outlines[0];
        EXPECT_EQ(item.meshIndex, 7);
        EXPECT_EQ(item.entity, pin);
        EXPECT_EQ(item.lineThickness, Tumbra::Util2D::px(1));
        EXPECT_TRUE(near(Vector3d(item.modelMatrix[3]), c.at))
            << str(Vector3d(item.modelMatrix[3]));
        EXPECT_TRUE(near(item.color, _computeColor(marker, solver).outlineColor));
    }
    TmRegistry.get<Tumbra::TmRenderDrawableComponent>(marker).visible = false;
    Backend::clearRenderLists();
    Tumbra::TmAnimationSample animation;
    animation.drives[pin] = {};
    submitPins(animation, simulation, rest, solver);
    EXPECT_TRUE(Backend::getOutlineRenderItems(TmRenderLayer::kInside).empty())
        << "an invisible body";
}

TEST_F(ConstraintDrawables, AnInertiaBoxSitsAtTheCentreOfMassAlongThePrincipalAxes) {
    auto& rigid = TmRegistry.get<TmRigidComponent>(marker);
    rigid.centerOfMass = Vector3d(0, 1, 0);
    rigid.angularMass = Vector3d(0, 0, 2);
    // A quarter turn about +Y: local +Z becomes world +X.
    rigid.centerOfMassRotation = Tumbra::Math::Quaterniond(0.7071068, 0.0, 0.7071068, 0.0);
    TmRegistry.get<TmGeometryDescriptionComponent>(marker).extents = {2.0f, 4.0f, 6.0f};
    TmRegistry.get<TmColorComponent>(marker).value = TmColor{0.1f, 0.2f, 0.3f, 1.0f};
    Tumbra::TmSimulationSample simulation;
    simulation.transforms[marker].matrix = translationMatrix(Vector3d(10, 0, 0));
    simulation.transforms[solver].matrix = Matrix4d(1.0);  // not a body
    submitInertia(simulation);
    ASSERT_EQ(queue().size(), 1u);
    const RenderItem& box = queue()[0].item;
    EXPECT_EQ(box.primitiveType, Type::kBoxWire);
    EXPECT_TRUE(near(box.color, TmColor{0.1f, 0.2f, 0.3f, 1.0f})) << str(box.color);
    EXPECT_TRUE(near(Vector3d(box.modelMatrix[3]), Vector3d(10, 1, 0)));
    // Edges: the unit angular mass (0, 0, 1) times half the mean extent 4,
    // along the turned axes; the box's model matrix holds half edges.
    EXPECT_TRUE(near(Vector3d(box.modelMatrix[2]), Vector3d(1, 0, 0), 1e-5))
        << str(Vector3d(box.modelMatrix[2]));
    EXPECT_NEAR(Tumbra::Math::length(Vector3d(box.modelMatrix[0])), 0.0, 1e-9);
}

}  // namespace
