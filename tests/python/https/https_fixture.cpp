#include "https_fixture.h"

#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr const char* kTestServerVariable = "TUMBRA_HTTPS_TEST_SERVER";

}  // namespace

void HttpsDownload::SetUp() {
    LoggingCapture::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "tumbra-https-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    trusted = makeTestCertificate(folder, "trusted");
}

void HttpsDownload::TearDown() {
    server.reset();
    unsetenv(kTestServerVariable);
    std::filesystem::remove_all(folder);
    LoggingCapture::TearDown();
}

void HttpsDownload::serve(TlsServer::Handler handler, const TestCertificate* served) {
    server = std::make_unique<TlsServer>(served ? *served : trusted, std::move(handler));
    const std::string setting =
        "localhost:" + std::to_string(server->port()) + ":" + trusted.certificate.string();
    setenv(kTestServerVariable, setting.c_str(), 1);
}

TlsServer::Handler HttpsDownload::answer(std::string reply) {
    return [this, reply = std::move(reply)](TlsConnection& connection) {
        std::string request = connection.readRequest();
        {
            const std::lock_guard lock(mMutex);
            mRequests.push_back(std::move(request));
        }
        connection.send(reply);
    };
}

std::vector<std::string> HttpsDownload::requests() {
    const std::lock_guard lock(mMutex);
    return mRequests;
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::vector<std::vector<std::uint8_t>> takeChunks(TmHttpsResponse& response) {
    std::vector<std::vector<std::uint8_t>> chunks;
    const bool finished = waitFor([&] {
        while (auto chunk = response.poll()) chunks.push_back(std::move(*chunk));
        return response.exhausted();
    });
    EXPECT_TRUE(finished) << "the download never finished";
    return chunks;
}
