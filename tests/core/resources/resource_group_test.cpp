#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/api/resources.h"
#include "core/resources/capture_log.h"
#include "core/resources/resource_group.h"

using Tumbra::ResourceGroup;
using Tumbra::Embedded::File;

// Embedded by the build from tests/core/fixtures/resources.
extern "C" const File tumbra_fixture_core_files[];
extern "C" const std::size_t tumbra_fixture_core_file_count;

namespace {

ResourceGroup fixtureGroup() {
    return ResourceGroup({tumbra_fixture_core_files, tumbra_fixture_core_file_count});
}

}  // namespace

TEST(ResourceGroup, ListsNamesInByteOrder) {
    const std::vector<std::string> expected{"1.png",     "10.png",      "2.png",
                                            "empty.txt", "sub/Main.py", "zero.bin"};
    EXPECT_EQ(fixtureGroup().list(), expected);
}

TEST(ResourceGroup, FindsOnlyTheExactName) {
    const ResourceGroup group = fixtureGroup();
    EXPECT_TRUE(group.hasFile("sub/Main.py"));
    EXPECT_TRUE(group.hasFile("1.png"));
    for (const char* name :
         {"sub/main.py", "SUB/MAIN.PY", "Main.py", "", "1.pn", "1.png ", "zero.bin/"})
        EXPECT_FALSE(group.hasFile(name)) << name;
    EXPECT_FALSE(ResourceGroup(std::span<const File>()).hasFile("1.png"));
}

TEST(ResourceGroup, StringHoldsExactBytes) {
    const ResourceGroup group = fixtureGroup();
    const std::string png = group.getString("10.png");
    ASSERT_EQ(png.size(), 8u + 256u);
    EXPECT_EQ(static_cast<unsigned char>(png[0]), 0x89);
    EXPECT_EQ(static_cast<unsigned char>(png.back()), 255);
    EXPECT_EQ(group.getString("zero.bin"), std::string("a\0b", 3));
    EXPECT_EQ(group.getString("empty.txt"), "");
}

TEST(ResourceGroup, MissingNameGivesEmptyStringAndLogsError) {
    const CaptureLog log;
    EXPECT_EQ(fixtureGroup().getString("sub/main.py"), "");
    EXPECT_NE(log.records().find("[error] Resource \"sub/main.py\" is not in the group \"data\"\n"),
              std::string::npos)
        << log.records();
}

TEST(ResourceGroup, RegisteredOnceAtLoadAndAgainWithoutEffect) {
    EXPECT_EQ(Tumbra::Resources::registeredGroups(), std::vector<std::string>{"data"});
    Tumbra::Resources::registerGroup();
    EXPECT_EQ(Tumbra::Resources::registeredGroups(), std::vector<std::string>{"data"});
}

TEST(ResourceExports, ListHasAndGetOverTheLibraryGroup) {
    const std::vector<std::string> names = TmResourceList();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "tmArchetype.json"), names.end());
    for (const std::string& name : names) EXPECT_TRUE(TmResourceHasFile(name)) << name;

    EXPECT_FALSE(TmResourceHasFile("TMMARKER.JSON"));
    EXPECT_FALSE(TmResourceHasFile("tmmarker.json"));
    EXPECT_FALSE(TmResourceHasFile(""));

    const File* base = Tumbra::Embedded::find("tmArchetype.json");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(TmResourceGetString("tmArchetype.json"), base->bytes());
    EXPECT_EQ(TmResourceGetString("no such file"), "");
}
