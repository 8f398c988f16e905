#include <gtest/gtest.h>

#include <limits>

#include "core/util/string_append.h"

namespace {

TEST(StringAppend, NumbersInDecimalAndSixDecimals) {
    std::string text = "n=";
    text += 1.5;
    text += ' ';
    text += 2.0f;
    text += ' ';
    text += std::int32_t{-5};
    text += ' ';
    text += std::uint32_t{4000000000u};
    text += ' ';
    text += std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(text, "n=1.500000 2.000000 -5 4000000000 18446744073709551615");
    std::string big;
    big += 1e20;
    EXPECT_EQ(big, "100000000000000000000.000000");
}

}  // namespace
