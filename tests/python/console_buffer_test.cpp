#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "python/embedded/console_buffer.h"

// The bounded console buffer.

namespace {

struct AppendCase {
    const char* name;
    std::string before;
    std::string text;
    std::size_t capacity;
    std::string after;
};

TEST(ConsoleBuffer, DropsTheOldestTextPastItsCapacity) {
    const std::vector<AppendCase> cases{
        {"within", "ab", "cd", 8, "abcd"},
        {"exactly full", "abcd", "efgh", 8, "abcdefgh"},
        // Down to three quarters (6 bytes), from the next line start.
        {"from a line start", "one\ntwo\n", "x", 8, "two\nx"},
        {"no line start left", "abcdefgh", "i", 8, "defghi"},
        // The cut lands inside the two bytes of "é" (0xC3 0xA9): the whole character goes.
        {"from a character start",
         "ab\xC3\xA9"
         "cdefg",
         "", 8, "cdefg"},
        {"one long text", "", "0123456789abcdef", 8, "abcdef"},
    };
    for (const AppendCase& c : cases) {
        std::string buffer = c.before;
        Tumbra::Console::append(buffer, c.text, c.capacity);
        EXPECT_EQ(buffer, c.after) << c.name;
    }
}

TEST(ConsoleBuffer, StaysBoundedOverALongSession) {
    std::string buffer;
    const std::string line = "Traceback (most recent call last): a line printed every frame\n";
    for (int frame = 0; frame < 200000; ++frame) Tumbra::Console::append(buffer, line);
    EXPECT_LE(buffer.size(), Tumbra::Console::kCapacity);
    EXPECT_GE(buffer.size(), Tumbra::Console::kCapacity / 4 * 3 - line.size());
    EXPECT_EQ(buffer.substr(0, line.size()), line);
}

}  // namespace
