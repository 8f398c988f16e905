#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/resources/embedded_files.h"
#include "geometry/human.h"
#include "geometry/obj_mesh.h"
#include "geometry/zip_archive.h"
#include "tests/geometry/mesh_checks.h"

using namespace Tumbra::Geometry;
using GeometryTest::Vector3d;
using Tumbra::Embedded::File;

// Embedded by the build from tests/geometry/fixtures/resources.
extern "C" const File tumbra_fixture_geometry_files[];
extern "C" const std::size_t tumbra_fixture_geometry_file_count;

namespace {

std::string_view fixture(std::string_view name) {
    for (std::size_t i = 0; i < tumbra_fixture_geometry_file_count; ++i)
        if (name == tumbra_fixture_geometry_files[i].nameView())
            return tumbra_fixture_geometry_files[i].bytes();
    throw std::runtime_error("no fixture " + std::string(name));
}

}  // namespace

TEST(GeometryHuman, StockHumanStandsAbout180CentimetresOnItsFeet) {
    const TmMeshComponent human = Human();
    ASSERT_GT(human.vertices.size(), 100u);
    EXPECT_EQ(GeometryTest::indicesInRange(human, 3), "");
    ASSERT_EQ(human.normals.size(), human.vertices.size());
    Vector3d low(1e9), high(-1e9);
    for (const Vector3d& v : human.vertices) {
        low = Vector3d(std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z));
        high = Vector3d(std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z));
    }
    EXPECT_NEAR(low.y, 0.0, 0.01);
    EXPECT_NEAR(high.y, 180.0, 1.0);
    // Upright: narrower than tall, centred on the Y axis.
    EXPECT_LT(high.x - low.x, 100.0);
    EXPECT_NEAR(high.x + low.x, 0.0, 0.01);
    for (const Vector3d& n : human.normals) EXPECT_NEAR(Tumbra::Math::length(n), 1.0, 1e-3);
}

TEST(GeometryHuman, HumanObjIsReadFromAnyArchive) {
    const TmMeshComponent mesh = humanFromZip(fixture("small_human.zip"));
    EXPECT_EQ(mesh.vertices, (std::vector<Vector3d>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(mesh.normals, std::vector<Vector3d>(3, Vector3d(0, 0, 1)));
}

TEST(GeometryHuman, UnreadableArchivesFailClearly) {
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"no human.obj (names are case-sensitive)", std::string(fixture("no_obj.zip")),
         "no such file"},
        {"malformed OBJ", std::string(fixture("bad_obj.zip")),
         "OBJ mesh: a face names position 9 of 3"},
        {"checksum mismatch", std::string(fixture("corrupt_crc.zip")), "corrupt"},
        {"not a zip", "plain text, not an archive", "not a readable zip archive"},
        {"empty", "", "not a readable zip archive"},
        {"truncated", std::string(fixture("small_human.zip").substr(0, 60)), "zip archive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            humanFromZip(c.bytes);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(GeometryHuman, ZipEntryLargerThanTheLimitIsRefused) {
    const std::string_view zip = fixture("small_human.zip");
    EXPECT_EQ(readZipEntry(zip, "human.obj", 1000).size(), 50u);
    EXPECT_THROW(readZipEntry(zip, "human.obj", 49), std::runtime_error);
}

TEST(GeometryObjMesh, PolygonsAreTriangulatedAndCornersWithDifferentNormalsSplit) {
    const TmMeshComponent mesh =
        meshFromObj("v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvn 0 0 1\nvn 0 0 -1\n"
                    "f 1//1 2//1 3//1 4//1\n"
                    "f 1//2 3//2 2//2\n");
    EXPECT_EQ(mesh.vertices.size(), 7u);
    EXPECT_EQ(mesh.indices.size(), 9u);
    EXPECT_EQ(mesh.normals[6], Vector3d(0, 0, -1));
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6}));
    // Negative numbers count back from the last one read.
    const TmMeshComponent relative = meshFromObj("v 0 0 0\nv 1 0 0\nv 0 1 0\nf -3 -2 -1\n");
    EXPECT_EQ(relative.vertices, (std::vector<Vector3d>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    const TmMeshComponent bare = meshFromObj("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    EXPECT_EQ(bare.vertices.size(), 3u);
    EXPECT_TRUE(bare.normals.empty());
}

TEST(GeometryObjMesh, MalformedTextFailsClearly) {
    const char* cases[] = {
        "",
        "v 0 0 0\nv 1 0 0\n",
        "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 -9\n",
        "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\n",
        "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 3//4\n",
        "garbage \x01\x02 line\nf\n",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(meshFromObj(text), std::runtime_error);
    }
}
