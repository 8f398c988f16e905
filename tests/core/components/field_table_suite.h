#pragma once

#include <gtest/gtest.h>

#include "core/components/field_table.h"
#include "tests/core/components/field_checks.h"

// The checks every field table passes; each layer's tests instantiate them
// for the components of that layer.
template <typename C>
class ComponentFieldTable : public ::testing::Test {};
TYPED_TEST_SUITE_P(ComponentFieldTable);

TYPED_TEST_P(ComponentFieldTable, NamesMembersOnceAndRangesHoldTheDefaults) {
    EXPECT_TRUE(FieldChecks::consistentTable<TypeParam>());
}

TYPED_TEST_P(ComponentFieldTable, DistinctValuesReadBackThroughTheTable) {
    const TypeParam filled = FieldChecks::distinctFields<TypeParam>();
    TypeParam copy{};
    Tumbra::FieldTable::forEach<TypeParam>(
        [&](const auto& field) { copy.*field.member = filled.*field.member; });
    EXPECT_TRUE(FieldChecks::sameFields(copy, filled));
}

REGISTER_TYPED_TEST_SUITE_P(ComponentFieldTable, NamesMembersOnceAndRangesHoldTheDefaults,
                            DistinctValuesReadBackThroughTheTable);
