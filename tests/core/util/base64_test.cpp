#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "core/util/base64.h"

namespace {

std::string encode(const std::string& bytes) {
    return Tumbra::base64::encode(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                  bytes.size());
}

/// Decodes from a heap copy of exactly the text's length, so reading past it
/// shows under the address sanitizer.
std::string decode(const std::string& text, bool* valid = nullptr) {
    const auto copy = std::make_unique<char[]>(text.size());
    std::copy(text.begin(), text.end(), copy.get());
    const std::vector<std::uint8_t> bytes = Tumbra::base64::decode(copy.get(), text.size(), valid);
    return {bytes.begin(), bytes.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    struct Case {
        std::string bytes, text;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"abc", "YWJj"},
        {"ABCD", "QUJDRA=="},
        {std::string("\xfb\xff\xbf", 3), "+/+/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encode(c.bytes), c.text);
        bool valid = false;
        EXPECT_EQ(decode(c.text, &valid), c.bytes);
        EXPECT_TRUE(valid) << c.text;
    }
}

TEST(Base64, DecodesLeniently) {
    struct Case {
        std::string text, bytes;
    };
    const Case cases[] = {
        {"YW", "a"},
        {"QUJDRA", "ABCD"},
        {"-_-_", std::string("\xfb\xff\xbf", 3)},  // the URL-safe alphabet
        {"YWJjZ", "abc"},                          // a lone last character is dropped
        {"Y", ""},
        {"YW=j", "a`#"},                          // "=" inside reads as 0
        {"Y!Jj", std::string("`\x02", 2) + "c"},  // unknown characters read as 0
        {"YWJjYQ==", "abca"},
        {"YWJjYWI=", "abcab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, ReportsMalformedText) {
    for (const char* text : {"Y", "YWJjZ", "Y!Jj", "YW=j", "Y===", "YQ=", "====", "QUJD\n"}) {
        bool valid = true;
        decode(text, &valid);
        EXPECT_FALSE(valid) << text;
    }
    for (const char* text : {"", "YW", "YWJ", "YQ==", "-_-_"}) {
        bool valid = false;
        decode(text, &valid);
        EXPECT_TRUE(valid) << text;
    }
}

TEST(Base64, RandomBytesRoundTrip) {
    std::mt19937 random(11);
    for (std::size_t length = 0; length != 200; ++length) {
        std::string bytes(length, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random());
        }
        const std::string text = encode(bytes);
        EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
        EXPECT_EQ(decode(text), bytes);
    }
}

}  // namespace
