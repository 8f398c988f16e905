#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/context/registry.h"
#include "core/host/default_host_interface.h"
#include "core/logging/loggers.h"
#include "core/logging/logging_capture.h"
#include "core/main/singletons.h"
#include "tests/scene/serialise/json_check.h"

namespace {

using namespace Tumbra;

class SerialiseSaveScene : public LoggingCapture {
protected:
    void SetUp() override {
        LoggingCapture::SetUp();
        Context::createSingletons();
        EXPECT_EQ(TmStatus::kSuccess, Logging::init());
        Host::setInterface(&host);
        folder =
            std::filesystem::temp_directory_path() / ("tumbra_save_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }

    void TearDown() override {
        std::filesystem::remove_all(folder);
        LoggingCapture::TearDown();
    }

    static std::string contents(const std::filesystem::path& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }

    Host::DefaultHostInterface host;
    std::filesystem::path folder;
};

TEST_F(SerialiseSaveScene, WritesThePrettyDocumentWithItsFileName) {
    const std::string path = (folder / "scene \"one\".json").string();
    std::ofstream(path) << "older and longer content that must go";
    ASSERT_EQ(host.saveScene(path), TmStatus::kSuccess);

    const std::string text = contents(path);
    EXPECT_TRUE(parsesAsStandardJson(text));
    EXPECT_EQ(text.rfind("{\n  \"schema\": \"tumbra-1.0\",\n", 0), 0u);
    const rapidjson::Document document = parsed(text);
    EXPECT_EQ(document["ui"]["filename"].GetString(), path);
    EXPECT_EQ(document["info"]["entitiesCount"].GetUint(), 0u);
}

TEST_F(SerialiseSaveScene, FailuresToOpenOrWriteAreReported) {
    const std::string missing = (folder / "no such folder" / "scene.json").string();
    EXPECT_EQ(host.saveScene(missing), TmStatus::kFailure);
    EXPECT_NE(records().find("Failed to open file for writing: " + missing), std::string::npos)
        << records();
    EXPECT_FALSE(std::filesystem::exists(missing));

    EXPECT_EQ(host.saveScene(folder.string()), TmStatus::kFailure);
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(host.saveScene("/dev/full"), TmStatus::kFailure);
        EXPECT_NE(records().find("Failed to write file: /dev/full"), std::string::npos)
            << records();
    }
}

TEST_F(SerialiseSaveScene, PathHoldingANulByteIsRefused) {
    const std::string cut = (folder / "scene").string();
    EXPECT_EQ(host.saveScene(cut + std::string("\0.json", 6)), TmStatus::kFailure);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_NE(records().find("Refused to write " + cut + "\\0.json: the path holds a NUL byte"),
              std::string::npos)
        << records();
}

}  // namespace
