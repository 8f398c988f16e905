#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

#include "core/context/registry.h"
#include "simulation/bullet/cooking/create_convex_mesh.h"
#include "simulation/bullet/shapes/create_shapes.h"
#include "simulation/bullet/shapes/margins.h"
#include "simulation/mass/solids.h"
#include "simulation/physics_log.h"
#include "simulation/simulation_test_util.h"

using namespace Tumbra;
using Math::Vector3d;
using Physics::ShapeList;
using Testing::near;

namespace {

std::shared_ptr<const Physics::CookedConvexMesh> cooked(const std::vector<Vector3d>& points) {
    return geometry::createConvexMesh(TmGeometryDescriptionComponent{}, Testing::meshOf(points),
                                      true);
}

Vector3d toTm(const btVector3& v) {
    return Vector3d(v.x(), v.y(), v.z());
}

class CreateShapes : public PhysicsLogTest {
protected:
    ShapeList make(float s = 1.0f) const {
        const geometry::ShapeSource source{.entity = ecs::null,
                                           .description = description,
                                           .scale = scale,
                                           .convexMeshes = pieces,
                                           .rigid = rigid,
                                           .note = note};
        return geometry::createShapes(source, material, s);
    }
    void setScale(const Vector3d& value) {
        scale.value = value;
        scale.absolute = glm::abs(value);
    }

    TmGeometryDescriptionComponent description;
    TmScaleComponent scale;
    std::vector<ConvexMesh> pieces;
    TmRigidComponent rigid;
    bool note = false;
    std::shared_ptr<const Physics::Material> material =
        std::make_shared<const Physics::Material>(Physics::Material{1.0f, 0.9f, 0.5f});
};

}  // namespace

TEST_F(CreateShapes, PrimitivesTakeTheirSizesFromTheDescriptionAndTheScale) {
    const struct {
        const char* name;
        TmGeometryType type;
        float length, radius;
        Math::Vector3f extents;
        Vector3d scale;
        bool alongY;
        float s;
        Vector3d halfExtents;  ///< box
        double radiusOut, halfHeight;
    } cases[] = {
        {"box at s 2",
         TmGeometryType::kBox,
         1,
         1,
         {1, 2, 3},
         Vector3d(1),
         true,
         2,
         Vector3d(1, 2, 3),
         0,
         0},
        {"box of extent 0",
         TmGeometryType::kBox,
         1,
         1,
         {0, 2, 3},
         Vector3d(1),
         true,
         1,
         Vector3d(0.001f, 1, 1.5),
         0,
         0},
        {"sphere takes the X scale",
         TmGeometryType::kSphere,
         1,
         1,
         {1, 1, 1},
         Vector3d(2, 3, 4),
         true,
         1,
         Vector3d(0),
         2,
         0},
        {"capsule along Y",
         TmGeometryType::kCapsule,
         4,
         1,
         {1, 1, 1},
         Vector3d(2, 3, 1),
         true,
         1,
         Vector3d(0),
         2,
         6},
        {"capsule along X",
         TmGeometryType::kCapsule,
         4,
         1,
         {1, 1, 1},
         Vector3d(2, 3, 1),
         false,
         1,
         Vector3d(0),
         3,
         4},
        {"cylinder is a capsule",
         TmGeometryType::kCylinder,
         4,
         1,
         {1, 1, 1},
         Vector3d(2, 3, 1),
         true,
         1,
         Vector3d(0),
         2,
         6},
        {"capsule at s 10",
         TmGeometryType::kCapsule,
         4,
         1,
         {1, 1, 1},
         Vector3d(1),
         true,
         10,
         Vector3d(0),
         10,
         20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        description.type = c.type;
        description.length = c.length;
        description.radius = c.radius;
        description.extents = c.extents;
        description.capsuleLengthAlongY = c.alongY;
        setScale(c.scale);
        const ShapeList shapes = make(c.s);
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes.compound().getNumChildShapes(), 1);
        if (const auto* box = dynamic_cast<const btBoxShape*>(&shapes.shape(0))) {
            EXPECT_TRUE(near(toTm(box->getHalfExtentsWithMargin()), c.halfExtents, 1e-12));
            EXPECT_TRUE(near(shapes.record(0).unitMass, Mass::box(c.halfExtents), 1e-12));
            const btVector3 core = box->getHalfExtentsWithoutMargin();
            EXPECT_GT(std::min({core.x(), core.y(), core.z()}), 0.0);
        } else if (const auto* capsule = dynamic_cast<const btCapsuleShapeX*>(&shapes.shape(0))) {
            EXPECT_DOUBLE_EQ(capsule->getRadius(), c.radiusOut);
            EXPECT_DOUBLE_EQ(capsule->getHalfHeight(), c.halfHeight);
            EXPECT_TRUE(
                near(shapes.record(0).unitMass, Mass::capsuleX(c.radiusOut, c.halfHeight), 1e-12));
        } else if (const auto* sphere = dynamic_cast<const btSphereShape*>(&shapes.shape(0))) {
            EXPECT_DOUBLE_EQ(sphere->getRadius(), c.radiusOut);
        } else {
            ADD_FAILURE() << "unexpected shape";
        }
        EXPECT_EQ(shapes.record(0).material, material);
    }
    EXPECT_TRUE(logged().empty());
}

TEST_F(CreateShapes, MeshPiecesComeFirstAndHardPiecesAfterWithTheDefaultMaterial) {
    description.type = TmGeometryType::kConvexHull;
    description.offset = Vector3d(1, 2, 3);  // not used by mesh markers
    pieces = {{cooked(Testing::boxCorners(Vector3d(1.0))), false},
              {cooked(Testing::boxCorners(Vector3d(0.5))), true},
              {cooked(Testing::randomPoints(20, 3)), false}};
    const ShapeList shapes = make();
    ASSERT_EQ(shapes.size(), 3u);
    const struct {
        const Physics::CookedConvexMesh* mesh;
        bool hard;
    } expected[] = {
        {pieces[0].mesh.get(), false}, {pieces[2].mesh.get(), false}, {pieces[1].mesh.get(), true}};
    for (std::size_t i = 0; i != 3; ++i) {
        SCOPED_TRACE(i);
        const Physics::ShapeRecord& record = shapes.record(i);
        EXPECT_NE(dynamic_cast<const btConvexHullShape*>(&shapes.shape(i)), nullptr);
        EXPECT_EQ(record.hard, expected[i].hard);
        EXPECT_EQ(record.material, expected[i].hard ? Physics::defaultMaterial() : material);
        EXPECT_EQ(shapes.shape(i).getUserIndex(), expected[i].hard ? 1 : -1);
        EXPECT_EQ(shapes.shape(i).getUserPointer(), &record);
        EXPECT_TRUE(near(record.unitMass, expected[i].mesh->unitMass, 1e-15));
        EXPECT_TRUE(shapes.localPose(i) == btTransform::getIdentity());
        EXPECT_EQ(shapes.compound().getChildShape(static_cast<int>(i)), &shapes.shape(i));
    }
    EXPECT_EQ(Physics::defaultMaterial()->staticFriction, 0.6f);
    EXPECT_EQ(Physics::defaultMaterial()->restitution, 0.01f);
}

TEST_F(CreateShapes, PrimitiveAndHardShapesShareTheDescriptionsLocalPose) {
    description.type = TmGeometryType::kBox;
    description.offset = Vector3d(1, 0, 0);
    description.rotation = {0.0, 0.0, std::numbers::pi / 2};
    setScale(Vector3d(-2, 1, 1));
    pieces = {{cooked(Testing::boxCorners(Vector3d(0.5))), true}};
    const ShapeList shapes = make(10.0f);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_NE(dynamic_cast<const btBoxShape*>(&shapes.shape(0)), nullptr);
    EXPECT_TRUE(shapes.record(1).hard);
    for (std::size_t i = 0; i != 2; ++i) {
        SCOPED_TRACE(i);
        const btTransform& pose = shapes.localPose(i);
        EXPECT_TRUE(near(toTm(pose.getOrigin()), Vector3d(-20, 0, 0), 0.0));
        EXPECT_TRUE(near(toTm(pose.getBasis() * btVector3(1, 0, 0)), Vector3d(0, 1, 0), 1e-7));
    }
    // The body's mass at density 1: the box of half extents (10, 5, 5) turned
    // a quarter about Z, its X and Y moments swapped, and the hard cube of 5.
    const Mass::MassProperties body = Physics::unitMass(shapes);
    const double box = 2000, cube = 1000;
    const Math::Matrix3d expected(Vector3d(box * 125 / 3 + cube * 50 / 3, 0, 0),
                                  Vector3d(0, box * 50 / 3 + cube * 50 / 3, 0),
                                  Vector3d(0, 0, box * 125 / 3 + cube * 50 / 3));
    EXPECT_DOUBLE_EQ(body.mass, box + cube);
    EXPECT_TRUE(near(body.centerOfMass, Vector3d(-20, 0, 0), 1e-12));
    EXPECT_TRUE(near(body.inertia, expected, 1e-7));
}

TEST_F(CreateShapes, FilterWordsAndContactOffsetsFollowTheRigidSettings) {
    const struct {
        const char* name;
        bool collide, ccd;
        std::int32_t group;
        float thickness;
        bool sceneScaleForThickness, note;
        float s;
        Physics::FilterData simulation;
        std::uint32_t query;
        float contactOffset;
    } cases[] = {
        {"collide and CCD", true, true, -1, 0.01f, true, false, 10, {0, 0, 0, 0xC00}, 0x1000, 0.1f},
        {"CCD alone", false, true, 0, 0.01f, false, false, 10, {0, 0, 0, 0x400}, 0x1000, 1.0f},
        {"group 5", true, false, 5, 0.02f, true, false, 1, {0, 0, 5, 0x800}, 0x1000, 2.0f},
        {"a note", true, false, -1, 0.02f, true, true, 1, {0, 0, 0, 0x800}, 0, 2.0f},
    };
    pieces = {{cooked(Testing::boxCorners(Vector3d(0.5))), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rigid.collide = c.collide;
        rigid.enableCCD = c.ccd;
        rigid.collisionGroup = c.group;
        rigid.thickness = c.thickness;
        rigid.useSceneScaleForThickness = c.sceneScaleForThickness;
        note = c.note;
        const ShapeList shapes = make(c.s);
        ASSERT_EQ(shapes.size(), 2u);
        for (std::size_t i = 0; i != shapes.size(); ++i) {
            EXPECT_EQ(shapes.record(i).simulationFilter, c.simulation);
            EXPECT_EQ(shapes.record(i).queryFilter, (Physics::FilterData{c.query, 0, 0, 0}));
            EXPECT_FLOAT_EQ(shapes.record(i).contactOffset, c.contactOffset);
        }
    }
}

TEST_F(CreateShapes, ShapesThatCannotBeMadeAreLeftOutWithAWarning) {
    description.type = TmGeometryType::kCSphere;
    EXPECT_TRUE(make().empty());
    pieces = {{cooked(Testing::boxCorners(Vector3d(0.5))), true}};
    EXPECT_EQ(make().size(), 1u);
    pieces.clear();
    EXPECT_TRUE(logged().empty());

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        TmGeometryType type;
        float radius;
        Vector3d scale;
        float s;
        std::string log;  ///< the start of the message (a NaN prints with or without sign)
    } cases[] = {
        {"sphere of radius 0", TmGeometryType::kSphere, 0.0f, Vector3d(1), 1, "sphere of radius 0"},
        {"sphere of NaN scale", TmGeometryType::kSphere, 1.0f, Vector3d(nan, 1, 1), 1,
         "sphere of radius "},
        {"capsule of radius -1", TmGeometryType::kCapsule, -1.0f, Vector3d(1), 1,
         "capsule of radius -1"},
        {"box of NaN extent", TmGeometryType::kBox, 1.0f, Vector3d(1, nan, 1), 1,
         "box of half extent "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        description.type = c.type;
        description.radius = c.radius;
        setScale(c.scale);
        EXPECT_TRUE(make(c.s).empty());
        ASSERT_EQ(logged().size(), 1u);
        EXPECT_TRUE(logged()[0].starts_with("[warning] createShapes(): TmNull gets no " + c.log))
            << logged()[0];
    }
    // A mesh piece at a scene scale of 0.
    clearLog();
    setScale(Vector3d(1));
    description.type = TmGeometryType::kConvexHull;
    pieces = {{cooked(Testing::boxCorners(Vector3d(0.5))), false}};
    EXPECT_TRUE(make(0.0f).empty());
    EXPECT_EQ(logged(),
              std::vector<std::string>{
                  "[warning] createShapes(): TmNull gets no convex shape at a mesh scale of 0"});
}

TEST_F(CreateShapes, MarginsKeepSmallShapesTheirSize) {
    // A unit box as a hull, in a world of 1 and of 100 units per scene unit.
    description.type = TmGeometryType::kConvexHull;
    pieces = {{cooked(Testing::boxCorners(Vector3d(0.5))), false}};
    for (const float s : {1.0f, 100.0f}) {
        SCOPED_TRACE(::testing::Message() << "s " << s);
        const ShapeList shapes = make(s);
        ASSERT_EQ(shapes.size(), 1u);
        const auto& hull = dynamic_cast<const btConvexHullShape&>(shapes.shape(0));
        const double half = 0.5 * s, margin = hull.getMargin();
        EXPECT_GT(margin, 0.0);
        EXPECT_LE(margin,
                  std::min(Physics::kCollisionMarginFraction * half, Physics::kMaxCollisionMargin));
        // The collision surface (core and margin) reaches the box's faces to
        // within 0.1 % of their distance, never past them...
        for (int axis = 0; axis != 3; ++axis) {
            for (const double sign : {-1.0, 1.0}) {
                btVector3 direction(0, 0, 0);
                direction[axis] = sign;
                const double face = hull.localGetSupportingVertex(direction).dot(direction);
                EXPECT_LE(face, half * (1 + 1e-12));
                EXPECT_GE(face, half * (1 - 1e-3));
            }
        }
        // ... and along a diagonal the rounded corner stays inside by less than the margin.
        const btVector3 diagonal = btVector3(1, 1, 1).normalized();
        const double reach = hull.localGetSupportingVertex(diagonal).dot(diagonal);
        EXPECT_LE(reach, half * std::sqrt(3.0) + 1e-9 * s);
        EXPECT_GE(reach, half * std::sqrt(3.0) - margin);
    }
    // A box primitive of the smallest half extent keeps it, margin inside.
    description.type = TmGeometryType::kBox;
    description.extents = {0.0f, 1.0f, 1.0f};
    const ShapeList box = make();
    const auto& shape = dynamic_cast<const btBoxShape&>(box.shape(0));
    EXPECT_TRUE(near(toTm(shape.getHalfExtentsWithMargin()), Vector3d(0.001f, 0.5, 0.5), 1e-12));
    EXPECT_LE(shape.getMargin(), Physics::kCollisionMarginFraction * 0.001f + 1e-12);
}

TEST_F(CreateShapes, EntityComponentsAreReadFromTheRegistry) {
    const ecs::entity marker = TmRegistry.create();
    TmRegistry.emplace<TmGeometryDescriptionComponent>(marker).type = TmGeometryType::kSphere;
    TmRegistry.emplace<TmScaleComponent>(marker);
    TmRegistry.emplace<TmRigidComponent>(marker).collisionGroup = 7;
    TmRegistry.emplace<std::vector<ConvexMesh>>(marker, pieces);
    TmRegistry.get<std::vector<ConvexMesh>>(marker).push_back(
        {cooked(Testing::boxCorners(Vector3d(0.5))), true});
    const ShapeList shapes = geometry::createShapes(marker, material, 1.0f);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_NE(dynamic_cast<const btSphereShape*>(&shapes.shape(0)), nullptr);
    EXPECT_EQ(shapes.record(1).simulationFilter.word2, 7u);
    TmRegistry.destroy(marker);
}
