#include <gtest/gtest.h>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "archetypes/marker/marker.h"
#include "archetypes/marker/output_geometry.h"
#include "core/components/change_flags.h"
#include "core/components/color_component.h"
#include "core/components/convex_decomposition_component.h"
#include "core/components/convex_mesh_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/mesh_component.h"
#include "core/components/scale_component.h"
#include "core/logging/output_streams.h"
#include "core/math/bounding_box_math.h"
#include "core/math/transform.h"
#include "geometry/human.h"
#include "marker_fixture.h"
#include "scene/entities/entity_printer.h"
#include "scene/hierarchy/parenting.h"
#include "simulation/bullet/cooking/cook_components.h"

namespace {

using Tumbra::TmMarker;
using Tumbra::ecs::entity;
using Tumbra::Math::Vector3d;
using Tumbra::Math::Vector4d;

constexpr short kMesh = 4;
constexpr short kOff = 0;
constexpr short kIslands = 1;
constexpr short kAutomatic = 2;

/// Four vertices at `at` (a unit corner) and their four triangles, numbered from `base`.
void addTetrahedron(TmMesh& mesh, Vector3d at) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vector3d& corner :
         {Vector3d(0), Vector3d(1, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 1)})
        mesh.vertices.push_back(at + corner);
    for (const std::uint32_t i : {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3})
        mesh.indices.push_back(base + i);
}

TmMesh twoTetrahedraAndAStrayTriangle() {
    TmMesh mesh;
    addTetrahedron(mesh, Vector3d(0));
    addTetrahedron(mesh, Vector3d(5, 0, 0));
    for (const Vector3d& v : {Vector3d(9, 0, 0), Vector3d(10, 0, 0), Vector3d(9, 1, 0)})
        mesh.vertices.push_back(v);
    for (const std::uint32_t i : {8, 9, 10}) mesh.indices.push_back(i);
    return mesh;
}

TmMesh withoutIndices(TmMesh mesh) {
    mesh.indices.clear();
    return mesh;
}

std::vector<std::size_t> sizes(const std::vector<TmMeshComponent>& pieces) {
    std::vector<std::size_t> counts;
    for (const TmMeshComponent& piece : pieces) counts.push_back(piece.vertices.size());
    return counts;
}

std::string show(const std::vector<std::size_t>& counts) {
    std::string text;
    for (const std::size_t c : counts) text += std::to_string(c) + " ";
    return text;
}

class MarkerMeshes : public MarkerFixture {
protected:
    void SetUp() override {
        MarkerFixture::SetUp();
        EXPECT_EQ(TmStatus::kSuccess,
                  Tumbra::Logging::setLevel(TmLoggingLevel::kTrace, TmLoggingName::kMarker));
        Tumbra::setDebugStream(&debug);
    }
    void TearDown() override {
        Tumbra::setDebugStream(nullptr);
        MarkerFixture::TearDown();
    }

    /// A mesh marker of the input mesh in the mode, without hard geometry.
    entity meshMarker(const std::string& name, const TmMesh& input, short mode) const {
        const entity e = member(name);
        block(e).setEnum("shapeType", kMesh);
        block(e).setEnum("convexDecomposition", mode);
        block(e).setBoolean("useHardGeometry", false);
        block(e).setMesh("inputGeometry", input);
        return e;
    }

    static const std::vector<TmMeshComponent>& pieces(entity e) {
        return get<std::vector<TmMeshComponent>>(e);
    }

    std::ostringstream debug;
};

TEST_F(MarkerMeshes, TheMeshStateClampsWhatItReads) {
    auto shape = [](entity e) -> TmGeometryDescriptionComponent& {
        return get<TmGeometryDescriptionComponent>(e);
    };
    auto settings = [](entity e) -> TmConvexDecompositionComponent& {
        return get<TmConvexDecompositionComponent>(e);
    };
    auto integer = [](const char* name, int value) {
        return [=](TmPropertyBlock& b) { b.setInteger(name, value); };
    };
    const std::vector<ClampCase> cases = {
        {"shapeVertexLimit 256", integer("shapeVertexLimit", 256),
         [&](entity e) { return shape(e).vertexLimit; }, 255},
        {"shapeVertexLimit 4", integer("shapeVertexLimit", 4),
         [&](entity e) { return shape(e).vertexLimit; }, 8},
        {"shapeVertexLimit 100", integer("shapeVertexLimit", 100),
         [&](entity e) { return shape(e).vertexLimit; }, 100},
        {"convexMaxConvexHulls 0", integer("convexMaxConvexHulls", 0),
         [&](entity e) { return settings(e).maxConvexHulls; }, 1},
        {"convexMaxConvexHulls 1", integer("convexMaxConvexHulls", 1),
         [&](entity e) { return settings(e).maxConvexHulls; }, 1},
        {"convexMaxConvexHulls 2", integer("convexMaxConvexHulls", 2),
         [&](entity e) { return settings(e).maxConvexHulls; }, 2},
        {"convexConcavity 3", [](TmPropertyBlock& b) { b.setScalar("convexConcavity", 3.0); },
         [&](entity e) { return settings(e).concavity; }, 1},
        {"convexConcavity -1", [](TmPropertyBlock& b) { b.setScalar("convexConcavity", -1.0); },
         [&](entity e) { return settings(e).concavity; }, 0},
        {"convexResolution 20", integer("convexResolution", 20),
         [&](entity e) { return settings(e).resolution; }, 20},
        {"shapeType 3 (cylinder)", [](TmPropertyBlock& b) { b.setEnum("shapeType", 3); },
         [&](entity e) { return double(shape(e).type); }, 0},
        {"shapeType 5 (plane)", [](TmPropertyBlock& b) { b.setEnum("shapeType", 5); },
         [&](entity e) { return double(shape(e).type); }, 0},
        {"shapeType 6 (tapered capsule)", [](TmPropertyBlock& b) { b.setEnum("shapeType", 6); },
         [&](entity e) { return double(shape(e).type); }, 6},
        {"shapeRadius -2", [](TmPropertyBlock& b) { b.setLinear("shapeRadius", -2.0); },
         [&](entity e) { return shape(e).radius; }, 1e-9f},
        {"shapeLength 0", [](TmPropertyBlock& b) { b.setLinear("shapeLength", 0.0); },
         [&](entity e) { return shape(e).length; }, 1e-9f},
        {"shapeExtents y 0",
         [](TmPropertyBlock& b) {
             b.setLinear3("shapeExtents", {2, 0, 3});
         },
         [&](entity e) { return shape(e).extents.y; }, 0.01f},
        {"inputGeometryQuantisedCount -5", integer("inputGeometryQuantisedCount", -5),
         [&](entity e) { return shape(e).quantisedCount; }, 0},
        {"inputGeometryQuantisedCount 70000", integer("inputGeometryQuantisedCount", 70000),
         [&](entity e) { return shape(e).quantisedCount; }, 65535},
        {"convexDecomposition 2", [](TmPropertyBlock& b) { b.setEnum("convexDecomposition", 2); },
         [&](entity e) { return double(shape(e).convexDecomposition); }, 2},
    };
    expectClamps(cases, &TmMarker::computeMeshState);
}

TEST_F(MarkerMeshes, EveryMeshStateStartsFromTheCreationValues) {
    get<TmGeometryDescriptionComponent>(marker).checkZeroAreaTriangles = true;
    get<TmConvexDecompositionComponent>(marker).symmetryBias = 0.5;
    get<TmMeshChangedComponent>(marker) = {false, false};
    block(marker).setLinear("shapeRadius", 3.0);
    TmMarker::computeMeshState(marker);
    EXPECT_FALSE(get<TmGeometryDescriptionComponent>(marker).checkZeroAreaTriangles);
    EXPECT_EQ(get<TmConvexDecompositionComponent>(marker).symmetryBias, 0.05);
    EXPECT_EQ(get<TmGeometryDescriptionComponent>(marker).type, TmGeometryType::kSphere);
    EXPECT_EQ(get<TmGeometryDescriptionComponent>(marker).radius, 3.0f);
    EXPECT_TRUE(get<TmMeshChangedComponent>(marker).physics);
    EXPECT_TRUE(get<TmMeshChangedComponent>(marker).render);
}

TEST_F(MarkerMeshes, EachModeGivesItsPieces) {
    struct Case {
        const char* name;
        TmMesh input;
        short mode;
        std::vector<std::size_t> pieces;
    };
    const TmMesh tetrahedra = twoTetrahedraAndAStrayTriangle();
    const std::vector<Case> cases = {
        {"Islands: two tetrahedra, no stray triangle", tetrahedra, kIslands, {4, 4}},
        {"Off: the whole mesh", tetrahedra, kOff, {11}},
        {"Automatic: a hull per tetrahedron and the triangle", tetrahedra, kAutomatic, {4, 4, 3}},
        {"no indices, Off", withoutIndices(tetrahedra), kOff, {11}},
        {"no indices, Islands", withoutIndices(tetrahedra), kIslands, {11}},
        {"no indices, Automatic", withoutIndices(tetrahedra), kAutomatic, {11}},
    };
    for (const Case& c : cases) {
        const entity e = meshMarker(c.name, c.input, c.mode);
        TmMarker::computeMeshState(e);
        EXPECT_EQ(show(sizes(pieces(e))), show(c.pieces)) << c.name;
        EXPECT_EQ(get<TmGeometryDescriptionComponent>(e).type, TmGeometryType::kConvexHull)
            << c.name;
    }
}

TEST_F(MarkerMeshes, AMeshWithoutPiecesBecomesAMagentaSphere) {
    struct Case {
        const char* name;
        TmMesh input;
        short mode;
        std::string message;  ///< in the log, or on the warning stream
    };
    TmMesh two;
    two.vertices = {Vector3d(0), Vector3d(1)};
    two.indices = {0, 1, 1};
    TmMesh pastTheEnd = twoTetrahedraAndAStrayTriangle();
    pastTheEnd.indices[4] = 11;
    TmMesh noTriangle = withoutIndices(twoTetrahedraAndAStrayTriangle());
    noTriangle.indices = {0, 1};
    const std::vector<Case> cases = {
        {"an empty input", TmMesh{}, kIslands, ""},
        {"Islands of 2 vertices", two, kIslands, ": less than 3 vertices"},
        {"Islands with an index past the end", pastTheEnd, kIslands,
         ": index 11 past the last of 11 vertices"},
        {"Automatic with an index past the end", pastTheEnd, kAutomatic,
         ": index 11 past the last of 11 vertices"},
        {"Automatic without a triangle", noTriangle, kAutomatic, "Decomposition failed\n"},
        {"an unknown mode", twoTetrahedraAndAStrayTriangle(), 7, ": no mode 7"},
    };
    for (const Case& c : cases) {
        const entity e = meshMarker(c.name, c.input, c.mode);
        TmMarker::computeMeshState(e);
        EXPECT_TRUE(pieces(e).empty()) << c.name;
        EXPECT_EQ(get<TmGeometryDescriptionComponent>(e).type, TmGeometryType::kSphere) << c.name;
        const TmColor color = get<TmColorComponent>(e).value;
        EXPECT_EQ(color, TmColor(1, 0, 1, 1)) << c.name;
        if (c.message.starts_with(":"))
            EXPECT_TRUE(
                logged("Bad mesh decomposition input of " + Tumbra::Scene::describe(e) + c.message))
                << c.name << "\n"
                << records();
        else
            EXPECT_NE(warnings.str().find(c.message), std::string::npos) << c.name;
    }
}

TEST_F(MarkerMeshes, PiecesAreMovedFlaggedAndBoxedEachOnItsOwn) {
    TmMesh input;
    addTetrahedron(input, Vector3d(5, 0, 0));
    TmMesh hard;
    addTetrahedron(hard, Vector3d(0, 7, 0));
    const entity e = meshMarker("moved", input, kIslands);
    block(e).setMatrix("inputGeometryMatrix", Tumbra::Math::translationMatrix(Vector3d(0, 0, 1)));
    block(e).setBoolean("useHardGeometry", true);
    block(e).setMesh("hardGeometry", hard);
    TmRegistry.replace<TmScaleComponent>(e, Vector3d(2, 1, 1), Vector3d(1),
                                         Tumbra::Math::Matrix4d(1));
    TmMarker::computeMeshState(e);

    ASSERT_EQ(pieces(e).size(), 2u);
    const TmMeshComponent& soft = pieces(e)[0];
    EXPECT_FALSE(soft.hard);
    EXPECT_TRUE(pieces(e)[1].hard);
    // The scale after the mesh's own matrix: x doubled, then z moved by 1 unscaled.
    for (const Vector3d& v : soft.vertices) {
        EXPECT_GE(v.x, 10.0);
        EXPECT_LE(v.x, 12.0);
        EXPECT_GE(v.z, 1.0);
    }
    EXPECT_EQ(soft.bounds.minPos, Vector3d(10, 0, 1)) << "the box of the piece alone";
    EXPECT_EQ(soft.bounds.maxPos, Vector3d(12, 1, 2));
    EXPECT_EQ(pieces(e)[1].bounds.minPos, Vector3d(0, 7, 0));
    EXPECT_EQ(pieces(e)[1].bounds.maxPos, Vector3d(2, 8, 1));
}

TEST_F(MarkerMeshes, ATaperedCapsuleFlagsItsParentMarker) {
    const entity child = member("child");
    ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::setParent(child, marker));
    for (const short type : {short{1}, short{6}}) {
        get<TmMeshChangedComponent>(marker) = {false, false};
        block(child).setEnum("shapeType", type);
        TmMarker::computeMeshState(child);
        EXPECT_EQ(get<TmMeshChangedComponent>(marker).physics, type == 6) << "shape " << type;
        EXPECT_EQ(get<TmMeshChangedComponent>(marker).render, type == 6) << "shape " << type;
    }
}

/// Two cooked convex meshes of 4 and 6 vertices, the second hard, each with
/// fan triangles and polygons.
std::vector<TmConvexMeshComponent> cookedPieces() {
    TmConvexMeshComponent tetra;
    tetra.vertices = {Vector3d(0), Vector3d(1, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 1)};
    tetra.indices = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    tetra.convexIndices = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    tetra.convexPolyVerts = {3, 3, 3, 3};
    tetra.convexPlanes = {Vector4d(0, 0, -1, 0), Vector4d(0, -1, 0, 0), Vector4d(-1, 0, 0, 0),
                          Vector4d(0.57735, 0.57735, 0.57735, -0.57735)};
    TmConvexMeshComponent prism;
    prism.hard = true;
    prism.vertices = {Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(0, 1, 0),
                      Vector3d(0, 0, 2), Vector3d(1, 0, 2), Vector3d(0, 1, 2)};
    prism.indices = {0, 2, 1, 3, 4, 5};
    prism.convexIndices = {0, 2, 1, 3, 4, 5, 0, 1, 4, 3};
    prism.convexPolyVerts = {3, 3, 4};
    prism.convexPlanes = {Vector4d(0, 0, -1, 0), Vector4d(0, 0, 1, -2), Vector4d(0, -1, 0, 0)};
    return {tetra, prism};
}

TmMesh packed() {
    const entity e = TmRegistry.create();
    TmRegistry.emplace<std::vector<TmConvexMeshComponent>>(e, cookedPieces());
    TmMesh mesh;
    EXPECT_FALSE(Tumbra::composeOutputGeometry(e, mesh));
    TmRegistry.destroy(e);
    return mesh;
}

TEST_F(MarkerMeshes, PackedPiecesUnpackWithTheirOwnIndices) {
    const TmMesh mesh = packed();
    EXPECT_EQ(mesh.vertexChunks, (std::vector<std::uint32_t>{4, 6}));
    EXPECT_EQ(mesh.hard, (std::vector<bool>{false, true}));
    EXPECT_EQ(mesh.vertices.size(), 10u);
    ASSERT_EQ(mesh.indices.size(), 18u);
    EXPECT_EQ(mesh.indices[12], 4u) << "the second piece's indices start past the first's vertices";
    EXPECT_EQ(mesh.convexIndices[12], 4u);
    EXPECT_EQ(mesh.convexPolyVerts, (std::vector<std::uint32_t>{3, 3, 3, 3, 3, 3, 4}));
    EXPECT_EQ(mesh.convexPlanes.size(), 7u);
    EXPECT_TRUE(mesh.vectors.empty() && mesh.colors.empty() && mesh.values.empty());

    get<std::vector<TmMeshComponent>>(marker).clear();
    ASSERT_EQ(Tumbra::decomposeOutputGeometry(marker, mesh), 0);
    const std::vector<TmConvexMeshComponent> original = cookedPieces();
    ASSERT_EQ(pieces(marker).size(), 2u);
    for (std::size_t p = 0; p != 2; ++p) {
        const TmMeshComponent& piece = pieces(marker)[p];
        EXPECT_EQ(piece.vertices, original[p].vertices) << "piece " << p;
        EXPECT_EQ(piece.indices, original[p].indices) << "piece " << p;
        EXPECT_EQ(piece.hard, original[p].hard) << "piece " << p;
        EXPECT_EQ(piece.convexIndices, original[p].convexIndices) << "piece " << p;
        EXPECT_EQ(piece.convexPolyVerts, original[p].convexPolyVerts) << "piece " << p;
        EXPECT_EQ(piece.convexPlanes, original[p].convexPlanes) << "piece " << p;
        EXPECT_EQ(piece.bounds.minPos, Vector3d(0)) << "piece " << p;
    }
    EXPECT_EQ(pieces(marker)[1].bounds.maxPos, Vector3d(1, 1, 2));
    EXPECT_TRUE(
        logged("[debug] Loading mesh decompositions for " + Tumbra::Scene::describe(marker)));
    EXPECT_TRUE(logged("[debug] Loading convex meshes for " + Tumbra::Scene::describe(marker)));
}

TEST_F(MarkerMeshes, UnpackingChecksTheMeshAndItsPolygons) {
    struct Case {
        const char* name;
        std::function<void(TmMesh&)> spoil;
        std::uint16_t status;
        std::string message;  ///< after "[level] Cannot load ... for <marker>"
        bool polygons;        ///< the pieces keep their polygons
    };
    const std::vector<Case> cases = {
        {"no vertices", [](TmMesh& m) { m.vertices.clear(); }, 1,
         "[error] Cannot load meshes for {}: `vertices` is empty", false},
        {"no chunks", [](TmMesh& m) { m.vertexChunks.clear(); }, 1,
         "[error] Cannot load meshes for {}: `vertexChunks` is empty", false},
        {"chunks summing to 9 of 10",
         [](TmMesh& m) {
             m.vertexChunks = {4, 5};
         },
         1,
         "[error] Cannot load meshes for {}: The sum of `vertexChunks` is not equal to the size "
         "of `vertices`",
         false},
        {"2 vertices",
         [](TmMesh& m) {
             m.vertices.resize(2);
             m.vertexChunks = {2};
         },
         1, "[error] Cannot load meshes for {}: Vertex count less than 3", false},
        {"an index of an earlier piece", [](TmMesh& m) { m.indices[13] = 1; }, 1,
         "[error] Cannot load meshes for {}: `indices` do not follow `vertexChunks`", false},
        {"an index past the last vertex", [](TmMesh& m) { m.indices.push_back(10); }, 1,
         "[error] Cannot load meshes for {}: `indices` do not follow `vertexChunks`", false},
        {"no polygon indices", [](TmMesh& m) { m.convexIndices.clear(); }, 0,
         "[debug] Cannot load convex meshes for {}: `convexIndices` is empty", false},
        {"polygon counts that do not add up", [](TmMesh& m) { m.convexPolyVerts.back() = 3; }, 0,
         "[error] Cannot load convex meshes for {}:The sum of `convexPolyVerts` is not equal to "
         "the size of `convexIndices`",
         false},
        {"no polygon counts", [](TmMesh& m) { m.convexPolyVerts.clear(); }, 0,
         "[error] Cannot load convex meshes for {}:The sum of `convexPolyVerts` is not equal to "
         "the size of `convexIndices`",
         false},
        {"a polygon of 2",
         [](TmMesh& m) {
             m.convexIndices = {0, 1};
             m.convexPolyVerts = {2};
             m.convexPlanes.resize(1);
         },
         0, "[error] Cannot load convex meshes for {}: Vertex count less than 3", false},
        {"a plane short", [](TmMesh& m) { m.convexPlanes.pop_back(); }, 0,
         "[debug] Cannot load convex meshes for {}:The size of `convexPlanes` is not equal to "
         "the size of `convexPolyVerts`",
         false},
        {"a polygon index of an earlier piece", [](TmMesh& m) { m.convexIndices[13] = 0; }, 0,
         "[error] Cannot load convex meshes for {}: `convexIndices` do not follow `vertexChunks`",
         false},
        {"hard flags short", [](TmMesh& m) { m.hard.pop_back(); }, 0, "", true},
    };
    for (const Case& c : cases) {
        const entity e = member(c.name);
        TmMesh mesh = packed();
        c.spoil(mesh);
        out.str({});
        EXPECT_EQ(Tumbra::decomposeOutputGeometry(e, mesh), c.status) << c.name;
        EXPECT_EQ(pieces(e).size(), c.status == 0 ? 2u : 0u) << c.name;
        for (const TmMeshComponent& piece : pieces(e)) {
            EXPECT_EQ(piece.convexPolyVerts.empty(), !c.polygons) << c.name;
            EXPECT_FALSE(piece.hard && c.polygons) << c.name << ": a missing bit is soft";
        }
        std::string message = c.message;
        if (const auto at = message.find("{}"); at != std::string::npos)
            message.replace(at, 2, Tumbra::Scene::describe(e));
        EXPECT_TRUE(logged(message)) << c.name << "\n" << records();
    }
}

TEST_F(MarkerMeshes, CookedOutputGeometryStandsInForTheInput) {
    TmMesh input;
    addTetrahedron(input, Vector3d(3));
    for (const bool spoilt : {false, true}) {
        const entity e = meshMarker(spoilt ? "spoilt" : "cooked", input, kIslands);
        block(e).setBoolean("cookInputGeometry", false);
        TmMesh output = packed();
        if (spoilt) output.vertexChunks = {4, 5};
        block(e).setMesh("outputGeometry", output);
        TmMarker::computeMeshState(e);
        EXPECT_EQ(show(sizes(pieces(e))), spoilt ? "4 " : "4 6 ");
        EXPECT_EQ(logged("[warning] Can't use cooked, use input geometry instead."), spoilt);
        EXPECT_EQ(pieces(e).front().vertices.front(), spoilt ? Vector3d(3) : Vector3d(0));
    }
}

/// A closed prism of unit depth over the outline (counter-clockwise in xy),
/// its caps cut into the given triangles of outline corners.
TmMesh prism(const std::vector<Vector3d>& outline, const std::vector<std::uint32_t>& caps) {
    TmMesh mesh;
    const auto n = static_cast<std::uint32_t>(outline.size());
    for (const double z : {0.0, 1.0})
        for (const Vector3d& v : outline) mesh.vertices.push_back(v + Vector3d(0, 0, z));
    for (std::uint32_t i = 0; i != n; ++i) {
        const std::uint32_t j = (i + 1) % n;
        for (const std::uint32_t k : {i, j, j + n, i, j + n, i + n}) mesh.indices.push_back(k);
    }
    for (std::size_t k = 0; k != caps.size(); k += 3)
        for (const std::uint32_t i : {caps[k], caps[k + 2], caps[k + 1]}) mesh.indices.push_back(i);
    for (std::size_t k = 0; k != caps.size(); k += 3)
        for (const std::uint32_t i : {caps[k], caps[k + 1], caps[k + 2]})
            mesh.indices.push_back(i + n);
    return mesh;
}

/// An L: two boxes side by side would fit it.
TmMesh lPrism() {
    return prism({Vector3d(0, 0, 0), Vector3d(4, 0, 0), Vector3d(4, 1, 0), Vector3d(1, 1, 0),
                  Vector3d(1, 4, 0), Vector3d(0, 4, 0)},
                 {0, 1, 2, 0, 2, 3, 0, 3, 5, 3, 4, 5});
}

/// A block 4 wide with a groove 0.02 deep along its top: 0.5 % of its extent.
TmMesh groovedBlock() {
    return prism({Vector3d(0, 0, 0), Vector3d(4, 0, 0), Vector3d(4, 1, 0), Vector3d(2, 0.98, 0),
                  Vector3d(0, 1, 0)},
                 {3, 4, 0, 3, 0, 1, 3, 1, 2});
}

/// A closed sphere of radius 1: the poles and 7 rings of 12, 86 vertices.
TmMesh sphere() {
    TmMesh mesh;
    constexpr std::uint32_t kRings = 8, kSegments = 12;
    mesh.vertices.push_back(Vector3d(0, 0, -1));
    for (std::uint32_t r = 1; r != kRings; ++r)
        for (std::uint32_t s = 0; s != kSegments; ++s) {
            const double polar = glm::pi<double>() * r / kRings;
            const double azimuth = 2.0 * glm::pi<double>() * s / kSegments;
            mesh.vertices.push_back(Vector3d(std::sin(polar) * std::cos(azimuth),
                                             std::sin(polar) * std::sin(azimuth),
                                             -std::cos(polar)));
        }
    mesh.vertices.push_back(Vector3d(0, 0, 1));
    const auto at = [](std::uint32_t r, std::uint32_t s) {
        return 1 + (r - 1) * kSegments + s % kSegments;
    };
    const auto last = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    for (std::uint32_t s = 0; s != kSegments; ++s) {
        for (const std::uint32_t i : {0u, at(1, s + 1), at(1, s)}) mesh.indices.push_back(i);
        for (const std::uint32_t i : {last, at(kRings - 1, s), at(kRings - 1, s + 1)})
            mesh.indices.push_back(i);
        for (std::uint32_t r = 1; r + 1 != kRings; ++r)
            for (const std::uint32_t i : {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r, s),
                                          at(r + 1, s + 1), at(r + 1, s)})
                mesh.indices.push_back(i);
    }
    return mesh;
}

TEST_F(MarkerMeshes, AutomaticHonoursTheHullCountTheConcavityAndTheVertexLimit) {
    struct Case {
        const char* name;
        TmMesh input;
        int maxConvexHulls;
        double concavity;
        int vertexLimit;
        std::size_t hulls;
        std::size_t largest;  ///< vertices of the largest hull
    };
    const std::vector<Case> cases = {
        {"an L, concavity 0.01 %", lPrism(), 16, 0.01, 256, 2, 8},
        {"an L, concavity 1 % (the most)", lPrism(), 16, 1.0, 256, 2, 8},
        {"an L, one hull allowed", lPrism(), 1, 0.01, 256, 1, 10},
        {"a groove of 0.5 %, concavity 0.01 %", groovedBlock(), 16, 0.01, 256, 2, 8},
        {"a groove of 0.5 %, concavity 1 %", groovedBlock(), 16, 1.0, 256, 1, 8},
        {"a sphere of 86 vertices in one hull, limit 255", sphere(), 1, 1.0, 256, 1, 86},
        {"a sphere of 86 vertices in one hull, limit 8", sphere(), 1, 1.0, 8, 1, 8},
    };
    for (const Case& c : cases) {
        const entity e = meshMarker(c.name, c.input, kAutomatic);
        block(e).setInteger("convexMaxConvexHulls", c.maxConvexHulls);
        block(e).setScalar("convexConcavity", c.concavity);
        block(e).setInteger("shapeVertexLimit", c.vertexLimit);
        TmMarker::computeMeshState(e);
        EXPECT_EQ(pieces(e).size(), c.hulls) << c.name << ": hull sizes " << show(sizes(pieces(e)));
        const std::vector<std::size_t> counts = sizes(pieces(e));
        EXPECT_EQ(counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end()), c.largest)
            << c.name << ": hull sizes " << show(counts);
    }
}

/// The hull of the points by Bullet's hull computer: its vertices and, per
/// face, the indices of its corners in order.
struct Hull {
    std::vector<Vector3d> vertices;
    std::vector<std::vector<int>> faces;
};

Hull hullOf(const std::vector<Vector3d>& points) {
    btConvexHullComputer computer;
    computer.compute(&points[0].x, sizeof(Vector3d), static_cast<int>(points.size()), 0, 0);
    Hull hull;
    for (int v = 0; v < computer.vertices.size(); ++v)
        hull.vertices.emplace_back(computer.vertices[v].x(), computer.vertices[v].y(),
                                   computer.vertices[v].z());
    for (int f = 0; f < computer.faces.size(); ++f) {
        std::vector<int>& face = hull.faces.emplace_back();
        const btConvexHullComputer::Edge* first = &computer.edges[computer.faces[f]];
        const btConvexHullComputer::Edge* edge = first;
        do {
            face.push_back(edge->getSourceVertex());
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
    }
    return hull;
}

/// The planes n · p + d <= 0 of the hull's faces, outward unit normals.
std::vector<Vector4d> planesOf(const Hull& hull) {
    std::vector<Vector4d> planes;
    for (const std::vector<int>& face : hull.faces) {
        const Vector3d a = hull.vertices[face[0]];
        const Vector3d n =
            glm::normalize(glm::cross(hull.vertices[face[1]] - a, hull.vertices[face[2]] - a));
        planes.emplace_back(n, -glm::dot(n, a));
    }
    return planes;
}

/// The volume inside the hull's faces, by the divergence theorem (fans).
double volumeOf(const Hull& hull) {
    double six = 0.0;
    for (const std::vector<int>& face : hull.faces)
        for (std::size_t k = 1; k + 1 < face.size(); ++k)
            six += glm::dot(hull.vertices[face[0]],
                            glm::cross(hull.vertices[face[k]], hull.vertices[face[k + 1]]));
    return six / 6.0;
}

/// How far the point lies outside the planes: negative inside, 0 on the surface.
double outside(const std::vector<Vector4d>& planes, const Vector3d& p) {
    double most = std::numeric_limits<double>::lowest();
    for (const Vector4d& plane : planes)
        most = std::max(most, glm::dot(Vector3d(plane), p) + plane.w);
    return most;
}

/// The x at which the line through (·, y, z) along x crosses the mesh's
/// triangles, in order.
std::vector<double> crossingsAlongX(const TmMeshComponent& mesh, double y, double z) {
    std::vector<double> xs;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vector3d a = mesh.vertices[mesh.indices[t]];
        const Vector3d b = mesh.vertices[mesh.indices[t + 1]];
        const Vector3d c = mesh.vertices[mesh.indices[t + 2]];
        // Barycentric coordinates of (y, z) in the triangle projected onto yz.
        const double area = (b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z);
        if (area == 0.0) continue;
        const double u = ((y - a.y) * (c.z - a.z) - (c.y - a.y) * (z - a.z)) / area;
        const double v = ((b.y - a.y) * (z - a.z) - (y - a.y) * (b.z - a.z)) / area;
        if (u < 0.0 || v < 0.0 || u + v > 1.0) continue;
        xs.push_back(a.x + u * (b.x - a.x) + v * (c.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

/// The decomposition of the stock human by a mesh marker in "Automatic" mode
/// with the schema's settings, and what the checks need of it.
class StockHumanHulls : public MarkerMeshes {
protected:
    void SetUp() override {
        MarkerMeshes::SetUp();
        TmMesh input;
        input.vertices = human.vertices;
        input.indices = human.indices;
        humanMarker = meshMarker("human", input, kAutomatic);
        TmMarker::computeMeshState(humanMarker);
        for (const TmMeshComponent& piece : pieces(humanMarker))
            hulls.push_back(hullOf(piece.vertices));
    }

    /// Per hull vertex counts, for failure messages.
    std::string hullSizes() const { return show(sizes(pieces(humanMarker))); }

    const TmMeshComponent human = Tumbra::Geometry::Human();
    entity humanMarker = Tumbra::ecs::null;
    std::vector<Hull> hulls;
};

// cm: the stock mesh is not exactly convex where it should be (its coordinates
// are rounded to 1e-4), and the hull computer merges nearly coplanar faces.
constexpr double kHumanTolerance = 0.01;

TEST_F(StockHumanHulls, CoverEveryVertexAndCook) {
    const auto& made = pieces(humanMarker);
    EXPECT_GT(made.size(), 1u);
    EXPECT_LE(made.size(), 16u) << "convexMaxConvexHulls of the schema";
    std::vector<std::vector<Vector4d>> planes;
    for (std::size_t h = 0; h != hulls.size(); ++h) {
        EXPECT_LE(made[h].vertices.size(), 255u) << "hull " << h;
        planes.push_back(planesOf(hulls[h]));
    }
    std::size_t uncovered = 0;
    for (const Vector3d& v : human.vertices) {
        bool covered = false;
        for (const auto& hull : planes) covered = covered || outside(hull, v) <= kHumanTolerance;
        if (!covered && ++uncovered <= 5)
            ADD_FAILURE() << "vertex (" << v.x << ", " << v.y << ", " << v.z
                          << ") outside every hull";
    }
    EXPECT_EQ(uncovered, 0u) << "hull sizes " << hullSizes() << "of " << human.vertices.size()
                             << " vertices";

    const std::regex timing(
        "Tumbra Sous-chef: " + std::to_string(static_cast<std::uint32_t>(humanMarker)) +
        " deconstructed into " + std::to_string(made.size()) +
        R"( piece\(s\) in \d+\.\d{6} ms, bon appetit\n)");
    EXPECT_TRUE(std::regex_search(debug.str(), timing)) << debug.str();

    Tumbra::PhysXSystem::cookConvexMeshComponents(humanMarker);
    const auto& cooked = get<std::vector<TmConvexMeshComponent>>(humanMarker);
    EXPECT_EQ(cooked.size(), made.size()) << "every hull cooks";
    for (std::size_t h = 0; h != cooked.size(); ++h)
        for (const Vector3d& v : cooked[h].vertices)
            ASSERT_LE(outside(cooked[h].convexPlanes, v), kHumanTolerance)
                << "cooked hull " << h << ": a vertex before one of its own planes";
}

TEST_F(StockHumanHulls, AreConvexAndFitTheVolumeAndTheHull) {
    // Every piece's points are the corners of a convex solid: none lies
    // inside the hull of the piece.
    for (std::size_t h = 0; h != hulls.size(); ++h) {
        const std::vector<Vector4d> planes = planesOf(hulls[h]);
        for (const Vector3d& p : pieces(humanMarker)[h].vertices)
            ASSERT_GE(outside(planes, p), -kHumanTolerance)
                << "hull " << h << ": a point inside, at (" << p.x << ", " << p.y << ", " << p.z
                << ")";
    }

    // The union of the hulls against the mesh, on a grid of lines along x.
    std::vector<std::vector<Vector4d>> planes;
    for (const Hull& hull : hulls) planes.push_back(planesOf(hull));
    const TmBoundingBox box = Tumbra::Math::boundingBox(human.vertices);
    constexpr double kStep = 1.0;  // cm
    std::size_t inMesh = 0, inUnion = 0, inBoth = 0;
    // Offsets keep the lines off the mesh's edges and vertices.
    for (double y = box.minPos.y + 0.4137; y < box.maxPos.y; y += kStep)
        for (double z = box.minPos.z + 0.3719; z < box.maxPos.z; z += kStep) {
            const std::vector<double> xs = crossingsAlongX(human, y, z);
            for (double x = box.minPos.x + 0.2671; x < box.maxPos.x; x += kStep) {
                const bool mesh = (std::lower_bound(xs.begin(), xs.end(), x) - xs.begin()) % 2 == 1;
                bool hull = false;
                for (const auto& p : planes) hull = hull || outside(p, Vector3d(x, y, z)) <= 0.0;
                inMesh += mesh;
                inUnion += hull;
                inBoth += mesh && hull;
            }
        }
    const double cell = kStep * kStep * kStep;
    const double meshVolume = static_cast<double>(inMesh) * cell;
    const double unionVolume = static_cast<double>(inUnion) * cell;
    const double covered = static_cast<double>(inBoth) / static_cast<double>(inMesh);
    SCOPED_TRACE(testing::Message()
                 << "mesh " << meshVolume << " cm³, union of hulls " << unionVolume << " cm³, "
                 << covered * 100 << " % of the mesh covered; hull sizes " << hullSizes());
    EXPECT_GT(meshVolume, 0.0);
    EXPECT_GE(covered, 0.995) << "the hulls fill the mesh";
    // 16 hulls of a figure with arms and legs: about a quarter more than the mesh.
    EXPECT_LE(unionVolume, 1.35 * meshVolume) << "the hulls stay close to the mesh";

    std::vector<Vector3d> all;
    for (const TmMeshComponent& piece : pieces(humanMarker))
        all.insert(all.end(), piece.vertices.begin(), piece.vertices.end());
    const double piecesHull = volumeOf(hullOf(all));
    const double inputHull = volumeOf(hullOf(human.vertices));
    EXPECT_NEAR(piecesHull, inputHull, 0.005 * inputHull) << "the hull of all pieces";
    EXPECT_LT(unionVolume, 0.6 * inputHull) << "far tighter than one hull of the mesh";
}

}  // namespace
