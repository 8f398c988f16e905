#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scene/evaluation/evaluation_fixture.h"
#include "scene/evaluation/value_copy.h"
#include "scene/properties/property_values.h"

using Tumbra::ecs::entity;
using Tumbra::Evaluation::copyValue;
using Tumbra::Math::Vector3d;

TEST(EvaluationValueCopy, TypesOfOneKindCopyOthersAreRefused) {
    const auto copies = [](const TmProperty& from, TmProperty& to) { return copyValue(from, to); };

    TmScalarProperty scalar("s", 1.5);
    TmTimeProperty time("t", 0.0);
    EXPECT_TRUE(copies(scalar, time));
    EXPECT_EQ(time.value(), 1.5);

    TmAngularProperty angular("a", 0.25);
    TmLinearProperty linear("l", 0.0);
    EXPECT_TRUE(copies(angular, linear));
    EXPECT_EQ(linear.value(), 0.25);

    TmLinear3Property linear3("l3", Vector3d(1, 2, 3));
    TmScalar3Property scalar3("s3", Vector3d(0.0));
    EXPECT_TRUE(copies(linear3, scalar3));
    EXPECT_EQ(scalar3.value(), Vector3d(1, 2, 3));

    TmIntegerProperty integer("i", 7);
    TmEntityProperty entityProperty("e", entity{9});
    EXPECT_TRUE(copies(entityProperty, integer));
    EXPECT_EQ(integer.value(), 9);
    integer.setValue(7);
    EXPECT_TRUE(copies(integer, entityProperty));
    EXPECT_EQ(entityProperty.value(), entity{7});

    TmMeshProperty mesh("m");
    TmMesh triangle;
    triangle.vertices = {Vector3d(0.0), Vector3d(1, 0, 0), Vector3d(0, 1, 0)};
    mesh.setValue(triangle);
    TmMeshProperty meshCopy("m2");
    EXPECT_TRUE(copies(mesh, meshCopy));
    EXPECT_EQ(meshCopy.value().vertices, triangle.vertices);

    TmStringProperty text("x", "text");
    TmStringProperty textCopy("y", "");
    EXPECT_TRUE(copies(text, textCopy));
    EXPECT_EQ(textCopy.value(), "text");

    // Values of another kind are never written into a property.
    TmMatrix4Property matrix("mat");
    EXPECT_FALSE(copies(text, matrix));
    EXPECT_EQ(matrix.value(), Tumbra::Math::Matrix4d(1.0));
    EXPECT_FALSE(copies(scalar, integer));
    EXPECT_EQ(integer.value(), 7);
    TmAngular3Property euler("r", {1, 2, 3});
    EXPECT_FALSE(copies(euler, scalar3));
    EXPECT_EQ(scalar3.value(), Vector3d(1, 2, 3));
    TmEnumProperty enumeration("n", 4);
    EXPECT_FALSE(copies(enumeration, integer));
    TmMessageProperty message("msg");
    TmMessageProperty otherMessage("msg2");
    EXPECT_FALSE(copies(message, otherMessage));
}

namespace {

/// A property of a type that holds no value.
class FieldProperty final : public TmProperty {
public:
    explicit FieldProperty(std::string name)
        : TmProperty(std::move(name), TmPropertyType::kField) {}
    TmPropertyType getType() const override { return TmPropertyType::kField; }
};

}  // namespace

TEST_F(EvaluationTest, OutgoingCopiesSkipOwnEntityAndWarnOnWhatCannotBeCopied) {
    const entity source = make(R"("out":{"type":"Scalar"},"own":{"type":"Scalar"})");
    const entity scalar = make(R"("in":{"type":"Scalar"})");
    const entity matrix = make(R"("in":{"type":"Matrix4"})");
    connect(source, "out", source, "own");
    connect(source, "out", scalar, "in");
    connect(source, "out", matrix, "in");
    archetype.on(source, "out", writes(2.0));

    EXPECT_EQ(Tumbra::Evaluation::evaluate(node(source, "out")), TmStatus::kSuccess);
    EXPECT_EQ(block(scalar).getScalar("in"), 2.0);
    EXPECT_EQ(static_cast<TmScalarProperty&>(property(source, "own")).value(), 0.0);
    EXPECT_EQ(static_cast<TmMatrix4Property&>(property(matrix, "in")).value(),
              Tumbra::Math::Matrix4d(1.0));
    EXPECT_NE(log.records().find("[Evaluation] [warning] Ignoring " + text(source) + ".out -> " +
                                 text(matrix) +
                                 ".in, a Scalar value cannot be written to a Matrix4 property\n"),
              std::string::npos)
        << log.records();

    // A source without a value warns once per destination on another entity.
    auto* field = new FieldProperty("field");
    block(source).addProperty(field);
    ASSERT_EQ(graph().connect(field->node, node(source, "own")), TmStatus::kSuccess);
    ASSERT_EQ(graph().connect(field->node, node(scalar, "in")), TmStatus::kSuccess);
    ASSERT_EQ(graph().connect(field->node, node(matrix, "in")), TmStatus::kSuccess);
    Tumbra::Evaluation::_writeToOutgoing(graph(), *field, field->node);
    const std::string warning =
        "[Evaluation] [warning] Ignoring " + text(source) + ".field, no type defined\n";
    const std::string records = log.records();
    const std::size_t first = records.find(warning);
    ASSERT_NE(first, std::string::npos) << records;
    const std::size_t second = records.find(warning, first + 1);
    ASSERT_NE(second, std::string::npos) << records;
    EXPECT_EQ(records.find(warning, second + 1), std::string::npos) << records;
}
