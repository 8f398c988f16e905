#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include <rapidjson/document.h>

#include "scene/io/parse_document.h"

// Outside documents are parsed without recursion: a million nested arrays,
// which the recursive parser cannot take on a thread's stack, parse.
TEST(ParseDocument, DeepNestingParsesWithoutExhaustingTheStack) {
    constexpr std::size_t kDepth = 1'000'000;
    const std::string text = std::string(kDepth, '[') + std::string(kDepth, ']');
    rapidjson::Document document;
    ASSERT_TRUE(Tumbra::IO::parseDocument(text, document));
    EXPECT_TRUE(document.IsArray());
}

TEST(ParseDocument, TextThatIsNotJsonIsRefused) {
    rapidjson::Document document;
    for (const std::string& text : std::initializer_list<std::string>{"", "{", "[1,]", "[1] [2]"}) {
        EXPECT_FALSE(Tumbra::IO::parseDocument(text, document)) << text;
        EXPECT_TRUE(document.HasParseError());
    }
    EXPECT_TRUE(Tumbra::IO::parseDocument("{\"a\": 0.10000000149011612}", document));
    EXPECT_EQ(document["a"].GetDouble(), 0.10000000149011612);
}
