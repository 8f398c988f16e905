#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "scene/properties/property_values.h"

using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;

namespace {

/// One property of every class, with a value to write that differs from its
/// initial one, and whether data() gives the address of the current value.
struct Case {
    std::unique_ptr<TmProperty> property;
    TmPropertyType type;
    const char* typeName;
    bool addressed;
    std::function<void(TmProperty&)> write;
    std::function<bool(const TmProperty&)> defaultKept;
};

template <typename P>
Case valueCase(typename P::value_type initial, typename P::value_type written, const char* typeName,
               bool addressed) {
    return {std::make_unique<P>("p", initial),
            P::kType,
            typeName,
            addressed,
            [written](TmProperty& p) { static_cast<P&>(p).setValue(written); },
            [initial, written](const TmProperty& p) {
                const auto& property = static_cast<const P&>(p);
                return property.defaultValue() == initial && property.value() == written;
            }};
}

std::vector<Case> everyClass() {
    static int target = 0;
    std::vector<Case> cases;
    cases.push_back(valueCase<TmBooleanProperty>(true, false, "Boolean", false));
    cases.push_back(valueCase<TmIntegerProperty>(3, -4, "Integer", false));
    cases.push_back(valueCase<TmScalarProperty>(1.5, 2.5, "Scalar", true));
    cases.push_back(
        valueCase<TmScalar3Property>(Vector3d(1, 2, 3), Vector3d(4, 5, 6), "Scalar3", true));
    cases.push_back(
        valueCase<TmColorProperty>(TmColor(1, 0, 0), TmColor(0, 1, 0, 0.5f), "Color", false));
    cases.push_back(valueCase<TmStringProperty>("a", "bc", "String", false));
    cases.push_back(valueCase<TmLinearProperty>(1.0, 2.0, "Linear", true));
    cases.push_back(
        valueCase<TmLinear3Property>(Vector3d(1, 0, 0), Vector3d(0, 1, 0), "Linear3", true));
    cases.push_back(valueCase<TmAngularProperty>(0.5, 1.0, "Angular", true));
    cases.push_back(valueCase<TmAngular3Property>({0.1, 0.2, 0.3}, {1, 2, 3}, "Angular3", true));
    cases.push_back(valueCase<TmTimeProperty>(0.0, 4.0, "Time", true));
    cases.push_back(valueCase<TmEntityProperty>(Tumbra::ecs::entity{7}, Tumbra::ecs::entity{9},
                                                "Entity", false));
    cases.push_back(
        {std::make_unique<TmMatrix4Property>("p"), TmPropertyType::kMatrix4, "Matrix4", true,
         [](TmProperty& p) { static_cast<TmMatrix4Property&>(p).setValue(Matrix4d(2.0)); },
         [](const TmProperty& p) {
             const auto& property = static_cast<const TmMatrix4Property&>(p);
             return property.defaultValue() == Matrix4d(1.0) && property.value() == Matrix4d(2.0);
         }});
    cases.push_back({std::make_unique<TmReferenceProperty>("p"), TmPropertyType::kReference,
                     "Reference", false,
                     [](TmProperty& p) { static_cast<TmReferenceProperty&>(p).setValue(&target); },
                     [](const TmProperty& p) {
                         const auto& property = static_cast<const TmReferenceProperty&>(p);
                         return property.defaultValue() == nullptr && property.value() == &target;
                     }});
    cases.push_back({std::make_unique<TmEnumProperty>("p", short{6}), TmPropertyType::kEnum, "Enum",
                     false, [](TmProperty& p) { static_cast<TmEnumProperty&>(p).setValue(-1); },
                     [](const TmProperty& p) {
                         const auto& property = static_cast<const TmEnumProperty&>(p);
                         return property.defaultValue() == 6 && property.value() == -1;
                     }});
    cases.push_back(
        {std::make_unique<TmMeshProperty>("p"), TmPropertyType::kMesh, "Mesh", false,
         [](TmProperty& p) { static_cast<TmMeshProperty&>(p).setValue(TmMesh{{Vector3d(1.0)}}); },
         [](const TmProperty& p) {
             return static_cast<const TmMeshProperty&>(p).value().vertices.size() == 1;
         }});
    cases.push_back({std::make_unique<TmMessageProperty>("p"), TmPropertyType::kMessage, "Message",
                     false, [](TmProperty&) {}, [](const TmProperty&) { return true; }});
    return cases;
}

}  // namespace

TEST(PropertyValues, FreshPropertiesAreReadableAndWritableOnly) {
    for (const Case& c : everyClass()) {
        SCOPED_TRACE(c.typeName);
        EXPECT_EQ(c.property->flags, TmPropertyFlags::kReadable | TmPropertyFlags::kWritable);
        EXPECT_EQ(c.property->getType(), c.type);
        EXPECT_EQ(c.property->typeName, c.typeName);
        EXPECT_EQ(c.property->getName(), "p");
        EXPECT_EQ(c.property->node, 0u);
        EXPECT_TRUE(c.property->affects.empty());
    }
}

TEST(PropertyValues, SetValueReplacesTheCurrentValueAndKeepsTheDefault) {
    for (const Case& c : everyClass()) {
        SCOPED_TRACE(c.typeName);
        c.write(*c.property);
        EXPECT_TRUE(c.defaultKept(*c.property));
    }
}

TEST(PropertyValues, DataGivesTheCurrentValueOfDoubleBasedClassesOnly) {
    for (const Case& c : everyClass()) {
        SCOPED_TRACE(c.typeName);
        EXPECT_EQ(c.property->data() != nullptr, c.addressed);
    }
    TmScalarProperty scalar("s", 1.0);
    *static_cast<double*>(scalar.data()) = 3.0;
    EXPECT_EQ(scalar.value(), 3.0);
    EXPECT_EQ(scalar.defaultValue(), 1.0);
    TmAngular3Property angles("a", {});
    static_cast<TmEulerRotation*>(angles.data())->y = 2.0;
    EXPECT_EQ(angles.value().y, 2.0);
}

TEST(PropertyValues, MatrixStartsAsIdentityAndElementsGoColumnByColumn) {
    TmMatrix4Property matrix("m");
    EXPECT_EQ(matrix.value(), Matrix4d(1.0));
    EXPECT_EQ(matrix.defaultValue(), Matrix4d(1.0));
    matrix.setValue(2.0, 7);
    Matrix4d expected(1.0);
    expected[1][3] = 2.0;
    EXPECT_EQ(matrix.value(), expected);
    EXPECT_EQ(matrix.defaultValue(), Matrix4d(1.0));
}

TEST(PropertyValues, ElementSettersWriteOneElementAndRefuseIndicesOutOfRange) {
    TmScalar3Property vector("v", Vector3d(1, 2, 3));
    vector.setValue(9.0, 2);
    EXPECT_EQ(vector.value(), Vector3d(1, 2, 9));
    TmAngular3Property angles("a", {1, 2, 3});
    angles.setValue(7.0, 0);
    EXPECT_EQ(angles.value(), (TmEulerRotation{7, 2, 3}));
    TmMatrix4Property matrix("m");

    EXPECT_THROW(vector.setValue(0.0, 3), std::out_of_range);
    EXPECT_THROW(angles.setValue(0.0, 3), std::out_of_range);
    EXPECT_THROW(matrix.setValue(0.0, 16), std::out_of_range);
    EXPECT_THROW(matrix.setValue(0.0, static_cast<unsigned long>(-1)), std::out_of_range);
    EXPECT_EQ(vector.value(), Vector3d(1, 2, 9));
    EXPECT_EQ(angles.value(), (TmEulerRotation{7, 2, 3}));
    EXPECT_EQ(matrix.value(), Matrix4d(1.0));
}

TEST(PropertyValues, EnumFieldsOverwriteByValueAndLabel) {
    TmEnumProperty property("e", -1);
    property.addField("A", 1);
    property.addField("B", 1);
    EXPECT_EQ(property.fields(), (std::unordered_map<short, std::string>{{1, "B"}}));
    EXPECT_EQ(property.names(), (std::unordered_map<std::string, short>{{"A", 1}, {"B", 1}}));
    property.setValue(42);  // a value without a field is kept
    EXPECT_EQ(property.value(), 42);
}

TEST(PropertyValues, MeshSelfAssignmentKeepsTheMesh) {
    TmMeshProperty property("m");
    const TmMesh mesh{{Vector3d(1, 2, 3), Vector3d(4, 5, 6)}, {0, 1, 0}};
    property.setValue(mesh);
    property.setValue(property.value());
    EXPECT_EQ(property.value(), mesh);
}

TEST(PropertyValues, FlagsSetAndClearOneBit) {
    TmBooleanProperty property("b", false);
    property.setFlag(TmPropertyFlags::kPromoted, true);
    property.setFlag(TmPropertyFlags::kWritable, false);
    EXPECT_EQ(property.flags, TmPropertyFlags::kReadable | TmPropertyFlags::kPromoted);
    EXPECT_TRUE(property.hasFlag(TmPropertyFlags::kPromoted));
    EXPECT_FALSE(property.hasFlag(TmPropertyFlags::kWritable));
}
