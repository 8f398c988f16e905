#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "core/buffers/buffer_component.h"
#include "core/components/collision_group_component.h"
#include "core/components/color_component.h"
#include "core/components/convex_mesh_component.h"
#include "core/components/drawable_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/order_component.h"
#include "core/components/origin_component.h"
#include "core/components/rigid_component.h"
#include "core/components/scale_component.h"
#include "core/components/solver_component.h"
#include "core/context/name_component.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"
#include "scene/io/json_registry.h"
#include "scene/serialise/document_writer.h"

using Tumbra::IO::JsonComponent;
using Tumbra::IO::JsonRegistry;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;

// A scene written by the scene writer and read back through the read
// interface: every value the document holds comes back.
namespace {

/// The numbers of a typed member's "values".
std::vector<double> numbers(const rapidjson::Value& member) {
    std::vector<double> result;
    for (const auto& item : member["values"].GetArray()) {
        if (item.IsNumber()) {
            result.push_back(item.GetDouble());
        } else {
            const std::string text = item.GetString();
            result.push_back(text == "NaN"        ? std::nan("")
                             : text == "Infinity" ? INFINITY
                                                  : -INFINITY);
        }
    }
    return result;
}

bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

/// Reads one member through the getter of its kind and compares it with the
/// document; false for a kind the interface has no getter of.
bool readsBack(const JsonComponent& component, const std::string& name,
               const rapidjson::Value& member) {
    const std::string where = "member " + name;
    if (member.IsBool()) {
        EXPECT_EQ(component.getBoolean(name, !member.GetBool()), member.GetBool()) << where;
    } else if (member.IsInt() && member.IsUint()) {
        EXPECT_EQ(component.getInteger(name, -1), member.GetInt()) << where;
        EXPECT_EQ(component.getUint(name, 1u), member.GetUint()) << where;
    } else if (member.IsInt()) {
        EXPECT_EQ(component.getInteger(name, 1), member.GetInt()) << where;
    } else if (member.IsUint()) {
        EXPECT_EQ(component.getUint(name, 1u), member.GetUint()) << where;
    } else if (member.IsNumber()) {
        EXPECT_EQ(component.getDouble(name, -1.0), member.GetDouble()) << where;
        EXPECT_EQ(component.getFloat(name, -1.0f), static_cast<float>(member.GetDouble())) << where;
    } else if (member.IsString()) {
        EXPECT_EQ(component.getString(name, "-"), member.GetString()) << where;
    } else if (member.IsObject() && member.HasMember("type")) {
        const std::string type = member["type"].GetString();
        if (type == "Entity") {
            EXPECT_EQ(component.getEntity(name), std::to_string(member["value"].GetUint()))
                << where;
            return true;
        }
        const std::vector<double> v = numbers(member);
        if (type == "Vector3") {
            const Vector3d read = component.getVector(name);
            for (int i = 0; i < 3; ++i) EXPECT_TRUE(same(read[i], v[i])) << where;
            EXPECT_TRUE(same(component.getVectorF(name).x, static_cast<float>(v[0]))) << where;
        } else if (type == "Quaternion") {
            const auto read = component.getQuaternion(name);
            EXPECT_TRUE(same(read.x, v[0]) && same(read.y, v[1]) && same(read.z, v[2]) &&
                        same(read.w, v[3]))
                << where;
        } else if (type == "Matrix44") {
            const Matrix4d read = component.getMatrix(name);
            for (int i = 0; i < 16; ++i)
                EXPECT_TRUE(same(read[i / 4][i % 4], v[i])) << where << " " << i;
        } else if (type == "Color4") {
            const TmColor read = component.getColor(name);
            EXPECT_EQ(read, TmColor(static_cast<float>(v[0]), static_cast<float>(v[1]),
                                    static_cast<float>(v[2]), 1.0f))
                << where;
        } else if (type == "PointArray") {
            const std::vector<Vector3d> read = component.getPoints(name);
            EXPECT_EQ(read.size() * 3, v.size()) << where;
            for (std::size_t i = 0; i < read.size() * 3 && i < v.size(); ++i)
                EXPECT_TRUE(same(read[i / 3][i % 3], v[i])) << where;
        } else if (type == "UintArray") {
            std::vector<unsigned> expected;
            for (const auto& item : member["values"].GetArray()) expected.push_back(item.GetUint());
            EXPECT_EQ(component.getUints(name), expected) << where;
        } else {
            return false;
        }
    } else {
        return false;
    }
    return true;
}

class SceneDocumentRoundTrip : public SceneFixture {};

}  // namespace

TEST_F(SceneDocumentRoundTrip, EveryWrittenValueReadsBack) {
    using namespace Tumbra;
    const ecs::entity solver = Scene::create(TmArchetype::kSolver, "solver", ecs::null);
    // The writer takes a solver's settings from its properties (1 cm per unit).
    const Vector3d gravity(0.0, -982.0, 0.25);
    EXPECT_EQ(host.setLinear3(solver, "gravity", gravity, false), TmStatus::kSuccess);
    const ecs::entity hip = Scene::create(TmArchetype::kMarker, "hip", ecs::null);
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(hip, solver));
    // Evaluated as a frame would, so that the values set by hand below are
    // the components' current ones, which the writer does not compute again.
    (void)host.getInteger(hip, "startState");

    TmRegistry.emplace_or_replace<TmColorComponent>(hip).value = TmColor(0.25f, 0.5f, 0.1f, 0.75f);
    TmRegistry.emplace_or_replace<TmOrderComponent>(hip).value = 7;
    TmRegistry.emplace_or_replace<TmCollisionGroupComponent>(hip).value = -3;
    TmRegistry.emplace_or_replace<TmDrawableComponent>(hip).displayType = TmDisplayType::kWire;
    TmScaleComponent& scale = TmRegistry.emplace_or_replace<TmScaleComponent>(hip);
    scale.value = Vector3d(1.5, -2.0, 1e-7);
    scale.absolute = Vector3d(1.5, 2.0, 1e-4);
    Matrix4d origin(1.0);
    origin[3] = Math::Vector4d(10.0, -20.0, 0.1, 1.0);
    origin[0][1] = 1.0 / 3.0;
    TmRegistry.emplace_or_replace<TmOriginComponent>(hip).matrix = origin;
    TmRigidComponent& rigid = TmRegistry.emplace_or_replace<TmRigidComponent>(hip);
    rigid.mass = std::numeric_limits<float>::quiet_NaN();
    rigid.friction = 0.1f;
    rigid.maxContactImpulse = std::numeric_limits<float>::infinity();
    rigid.kinematic = true;
    TmGeometryDescriptionComponent& shape =
        TmRegistry.emplace_or_replace<TmGeometryDescriptionComponent>(hip);
    shape.type = TmGeometryType::kCapsule;
    shape.rotation = TmEulerRotation{0.3, 2.0, 0.1};
    shape.offset = Vector3d(0.0, 5.5, -1.0);
    std::vector<TmConvexMeshComponent>& meshes =
        TmRegistry.emplace_or_replace<std::vector<TmConvexMeshComponent>>(hip);
    meshes.resize(2);
    meshes[0].vertices = {Vector3d(0.0), Vector3d(1.0, 0.0, 0.0), Vector3d(0.0, 1.0, 0.0)};
    meshes[0].indices = {0, 1, 2};
    meshes[1].vertices = {Vector3d(2.0), Vector3d(3.0)};
    meshes[1].indices = {1, 0};

    rapidjson::Document document;
    document.Parse(Serialise::toJson(false, false, false).c_str());
    ASSERT_FALSE(document.HasParseError());
    const JsonRegistry registry(document);

    // Every member of every component of every entity.
    int read = 0;
    for (const auto& entity : document["entities"].GetObject()) {
        for (const auto& component : entity.value["components"].GetObject()) {
            const JsonComponent handle =
                registry.get(entity.name.GetString(), component.name.GetString());
            EXPECT_EQ(&handle.value(), &component.value);
            for (const auto& member : component.value["members"].GetObject()) {
                const bool known = readsBack(handle, member.name.GetString(), member.value);
                // Lists of texts are the one kind without a getter.
                EXPECT_TRUE(known || member.value.IsArray()) << member.name.GetString();
                read += known;
            }
        }
    }
    EXPECT_GT(read, 100) << read;

    // The values set above, as the components hold them.
    const JsonComponent color = registry.get(hip, "ColorComponent");
    EXPECT_EQ(color.getColor("value"), TmColor(0.25f, 0.5f, 0.1f, 1.0f));
    EXPECT_EQ(registry.get(hip, "OrderComponent").getUint("value", 0), 7u);
    EXPECT_EQ(registry.get(hip, "CollisionGroupComponent").getInteger("value", 0), -3);
    EXPECT_EQ(registry.get(hip, "DrawableComponent").getString("displayType", ""), "Wire");
    EXPECT_EQ(registry.get(hip, "ScaleComponent").getVector("value"), scale.value);
    EXPECT_EQ(registry.get(hip, "ScaleComponent").getVector("absolute"), scale.absolute);
    EXPECT_EQ(registry.get(hip, "OriginComponent").getMatrix("matrix"), origin);
    const JsonComponent body = registry.get(hip, "RigidComponent");
    EXPECT_TRUE(std::isnan(body.getFloat("mass", 0.0f)));
    EXPECT_EQ(body.getFloat("friction", 0.0f), 0.1f);
    EXPECT_EQ(body.getFloat("maxContactImpulse", 0.0f), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(body.getBoolean("kinematic", false));
    const JsonComponent geometry = registry.get(hip, "GeometryDescriptionComponent");
    EXPECT_EQ(geometry.getString("type", ""), "Capsule");
    EXPECT_EQ(geometry.getVector("offset"), shape.offset);
    const auto rotation = geometry.getQuaternion("rotation");
    EXPECT_NEAR(rotation.w * rotation.w + rotation.x * rotation.x + rotation.y * rotation.y +
                    rotation.z * rotation.z,
                1.0, 1e-12);
    const JsonComponent mesh = registry.get(hip, "ConvexMeshComponents");
    EXPECT_EQ(mesh.getPoints("vertices"),
              (std::vector<Vector3d>{
                  Vector3d(0.0), {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, Vector3d(2.0), Vector3d(3.0)}));
    EXPECT_EQ(mesh.getUints("indices"), (std::vector<unsigned>{0, 1, 2, 4, 3}));
    const JsonComponent name = registry.get(hip, "NameComponent");
    EXPECT_EQ(name.getString("value", ""), "hip");
    EXPECT_EQ(name.getString("path", ""), TmRegistry.get<TmNameComponent>(hip).path);
    EXPECT_EQ(registry.get(hip, "SceneComponent").getEntity("entity"),
              std::to_string(ecs::to_integral(solver)));
    EXPECT_TRUE(
        registry.has(registry.get(hip, "SceneComponent").getEntity("entity"), "SolverComponent"));
    EXPECT_EQ(registry.get(solver, "SolverComponent").getVector("gravity"), gravity);
}
