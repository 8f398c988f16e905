#include <gtest/gtest.h>

#include "core/api/lifecycle.h"

TEST(Lifecycle, VersionStringBeforeInit) {
    EXPECT_EQ(TmVersionString(), "2026.03.11");
}
