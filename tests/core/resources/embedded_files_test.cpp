#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/resources/embedded_files.h"

using Tumbra::Embedded::File;

// Embedded by the build from tests/core/fixtures/resources.
extern "C" const File tumbra_fixture_core_files[];
extern "C" const std::size_t tumbra_fixture_core_file_count;

namespace {

std::vector<std::string> fixtureNames() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < tumbra_fixture_core_file_count; ++i)
        names.emplace_back(tumbra_fixture_core_files[i].name);
    return names;
}

const File& fixture(const std::string& name) {
    for (std::size_t i = 0; i < tumbra_fixture_core_file_count; ++i)
        if (name == tumbra_fixture_core_files[i].name) return tumbra_fixture_core_files[i];
    throw std::runtime_error("no fixture " + name);
}

}  // namespace

TEST(EmbeddedFiles, NamesAreRelativeToTheirRootInByteOrder) {
    const std::vector<std::string> expected{"1.png",     "10.png",      "2.png",
                                            "empty.txt", "sub/Main.py", "zero.bin"};
    EXPECT_EQ(fixtureNames(), expected);
}

TEST(EmbeddedFiles, BytesAreExactIncludingBinaryAndZeroBytes) {
    const File& png = fixture("10.png");
    ASSERT_EQ(png.size, 8u + 256u);
    EXPECT_EQ(png.data[0], 0x89);
    EXPECT_EQ(png.data[8 + 255], 255);
    EXPECT_EQ(fixture("zero.bin").bytes(), std::string("a\0b", 3));
    EXPECT_EQ(fixture("empty.txt").size, 0u);
}

TEST(EmbeddedFiles, LibraryGroupIsSortedAndFindable) {
    const auto all = Tumbra::Embedded::files();
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1].nameView(), all[i].nameView());
    for (const File& file : all) EXPECT_EQ(Tumbra::Embedded::find(file.nameView()), &file);
    EXPECT_EQ(Tumbra::Embedded::find(""), nullptr);
    EXPECT_EQ(Tumbra::Embedded::find("no such file"), nullptr);
}
