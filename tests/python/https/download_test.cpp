#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/api/lifecycle.h"
#include "https_fixture.h"
#include "python/https/https.h"

namespace Https = Tumbra::Https;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t kDefaultChunk = 65536;

/// `size` bytes of a pattern that repeats only every 251 bytes.
std::string patternBody(std::size_t size) {
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>(i * 7 % 251);
    return body;
}

/// The path of a request head's first line, "GET <path> HTTP/1.1".
std::string requestedPath(const std::string& request) {
    const std::size_t begin = request.find(' ') + 1;
    return request.substr(begin, request.find(' ', begin) - begin);
}

/// The header lines of a request head, without its first line.
std::set<std::string> headerLines(const std::string& request) {
    std::set<std::string> lines;
    std::istringstream stream(request);
    std::string line;
    std::getline(stream, line);
    while (std::getline(stream, line) && line != "\r") lines.insert(line);
    return lines;
}

std::string joined(const std::vector<std::vector<std::uint8_t>>& chunks) {
    std::string text;
    for (const auto& chunk : chunks) text.append(chunk.begin(), chunk.end());
    return text;
}

std::vector<std::size_t> sizes(const std::vector<std::vector<std::uint8_t>>& chunks) {
    std::vector<std::size_t> result;
    for (const auto& chunk : chunks) result.push_back(chunk.size());
    return result;
}

/// Waits for `response` to become ready (at most `limit`).
void waitReady(const TmHttpsResponse& response, std::chrono::milliseconds limit = 30s) {
    ASSERT_TRUE(waitFor([&] { return response.ready(); }, limit)) << "never ready";
}

/// The elapsed time of `action`.
template <typename Action>
std::chrono::milliseconds timed(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

}  // namespace

TEST_F(HttpsDownload, ABodyComesInChunksOfTheChosenSizeTheLastHoldingTheRest) {
    struct Row {
        std::size_t bodySize;
        std::size_t chunkSize;
        std::vector<std::size_t> chunkSizes;
    };
    const std::vector<Row> rows{{150000, 65536, {65536, 65536, 18928}},
                                {150000, std::numeric_limits<std::size_t>::max(), {150000}},
                                {5, 1, {1, 1, 1, 1, 1}},
                                {0, 65536, {}}};
    serve([this](TlsConnection& connection) {
        const std::string path = requestedPath(connection.readRequest());
        connection.send(httpReply(200, patternBody(std::stoul(path.substr(1)))));
    });
    for (const Row& row : rows) {
        const std::string where =
            std::to_string(row.bodySize) + " bytes in chunks of " + std::to_string(row.chunkSize);
        // A copy shares the download: dropping the first one cancels nothing.
        std::optional<TmHttpsResponse> first(
            Https::get("https://localhost/" + std::to_string(row.bodySize), row.chunkSize));
        TmHttpsResponse response = *first;
        first.reset();
        waitReady(response);
        EXPECT_EQ(response.status(), 200) << where;
        EXPECT_EQ(response.contentLength(), row.bodySize) << where;
        const auto chunks = takeChunks(response);
        EXPECT_EQ(sizes(chunks), row.chunkSizes) << where;
        EXPECT_EQ(joined(chunks), patternBody(row.bodySize)) << where;
        EXPECT_EQ(response.poll(), std::nullopt) << where;
    }
    EXPECT_EQ(records(), "");
}

TEST_F(HttpsDownload, TheServerSeesTheFixedRequestWithTheNormalisedPath) {
    serve(answer(httpReply(200, "{}")));
    TmHttpsResponse response = Https::get("https://LOCALHOST:443?q=1", kDefaultChunk);
    waitReady(response);
    ASSERT_EQ(requests().size(), 1u);
    const std::string request = requests()[0];
    EXPECT_TRUE(request.starts_with("GET /?q=1 HTTP/1.1\r\n")) << request;
    // No cookie, cache or encoding headers: these three alone, the host as written.
    EXPECT_EQ(headerLines(request),
              (std::set<std::string>{"Host: LOCALHOST\r", "User-Agent: tumbra-core-http/1.0\r",
                                     "Accept: application/json, */*;q=0.1\r"}))
        << request;
}

TEST_F(HttpsDownload, StatusIsZeroAndNothingWaitsUntilTheRequestCompletes) {
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    serve([opened](TlsConnection& connection) {
        (void)connection.readRequest();
        (void)opened.wait_for(30s);
        connection.send(httpReply(200, "late"));
    });
    TmHttpsResponse response = Https::get("https://localhost/late", kDefaultChunk);
    ASSERT_TRUE(waitFor([&] { return server->handled() == 1; }));
    EXPECT_FALSE(response.ready());
    EXPECT_EQ(response.status(), 0);
    EXPECT_EQ(response.contentLength(), 0u);
    EXPECT_EQ(response.poll(), std::nullopt);
    EXPECT_FALSE(response.exhausted());
    gate.set_value();
    waitReady(response);
    EXPECT_EQ(response.status(), 200);
    EXPECT_EQ(joined(takeChunks(response)), "late");
}

TEST_F(HttpsDownload, AStatusOutsideTwoHundredsKeepsItsBodyAndIsLoggedWhenPolled) {
    struct Row {
        int status;
        std::string extraHeaders;
    };
    // A redirect is answered, not followed: the server sees one request each.
    const std::vector<Row> rows{
        {404, ""}, {500, ""}, {301, "Location: https://localhost/elsewhere\r\n"}};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        const std::string where = "status " + std::to_string(row.status);
        const std::string body = "page of " + where;
        serve(answer(httpReply(row.status, body, row.extraHeaders)));
        out.str("");
        TmHttpsResponse response = Https::get("https://localhost/missing?x", kDefaultChunk);
        ASSERT_TRUE(waitFor([&] { return requests().size() == index + 1; })) << where;
        // The worker logs nothing itself: its line waits for the host's poll.
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(records(), "") << where;
        waitReady(response);
        EXPECT_EQ(response.status(), row.status) << where;
        EXPECT_EQ(joined(takeChunks(response)), body) << where;
        EXPECT_EQ(records(), "[warning] HTTP GET /missing?x returned status " +
                                 std::to_string(row.status) + "\n")
            << where;
        server.reset();
        EXPECT_EQ(requests().size(), index + 1) << where;
    }
}

TEST_F(HttpsDownload, AServerWhoseCertificateIsNotTrustedIsRefused) {
    const TestCertificate untrusted = makeTestCertificate(folder, "untrusted");
    serve(answer(httpReply(200, "secret")), &untrusted);
    TmHttpsResponse response = Https::get("https://localhost/", kDefaultChunk);
    waitReady(response);
    EXPECT_EQ(response.status(), 500);
    EXPECT_EQ(response.contentLength(), 0u);
    EXPECT_TRUE(takeChunks(response).empty());
    EXPECT_EQ(server->handled(), 0);
    const std::string first = "[warning] HTTP GET failed: NSURLSession transport error\n";
    const std::string log = records();
    EXPECT_TRUE(log.starts_with(first + "[warning] HTTP GET failed: NSURLSession transport "
                                        "error: SSL certificate problem"))
        << log;
}

TEST_F(HttpsDownload, ABodyThatBreaksOffIsAFailureWithoutChunks) {
    serve(answer(httpReply(200, "ten bytes.", "", 1000)));
    TmHttpsResponse response = Https::get("https://localhost/short", kDefaultChunk);
    waitReady(response);
    EXPECT_EQ(response.status(), 500);
    EXPECT_TRUE(takeChunks(response).empty());
    EXPECT_TRUE(records().starts_with("[warning] HTTP GET failed: NSURLSession transport error\n"))
        << records();
}

TEST_F(HttpsDownload, UrlsThatBreakARuleAndAChunkSizeOfZeroStartNothing) {
    serve(answer(httpReply(200, "never")));
    EXPECT_THROW((void)Https::get("https://localhost/", 0), std::invalid_argument);
    try {
        (void)Https::get("http://localhost/", kDefaultChunk);
        ADD_FAILURE() << "an http URL was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Only HTTPS URLs are supported");
    }
    EXPECT_THROW((void)Https::get("https://localhost:8443/", kDefaultChunk), std::runtime_error);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(server->handled(), 0);
    EXPECT_EQ(records(), "[warning] HTTP GET failed: Only HTTPS URLs are supported\n"
                         "[warning] HTTP GET failed: Only port 443 is supported\n");
}

/// A server that sends the head and the first bytes of a long body, then
/// waits up to 30 s for the client to close.
class StalledDownload : public HttpsDownload {
protected:
    void SetUp() override {
        HttpsDownload::SetUp();
        serve([this](TlsConnection& connection) {
            (void)connection.readRequest();
            connection.send(httpReply(200, std::string(1000, 'x'), "", 150000));
            sent = true;
            clientClosed = connection.waitForClose(30s);
            closeSeen = true;
        });
    }

    std::atomic<bool> sent{false};
    std::atomic<bool> clientClosed{false};
    std::atomic<bool> closeSeen{false};
};

TEST_F(StalledDownload, DroppingTheLastResponseStopsTheWorkerWithoutWaitingForIt) {
    std::optional<TmHttpsResponse> response(Https::get("https://localhost/", kDefaultChunk));
    ASSERT_TRUE(waitFor([&] { return sent.load(); }));
    EXPECT_FALSE(response->ready());
    const auto dropping = timed([&] { response.reset(); });
    EXPECT_LT(dropping, 5s) << "the drop waited for the download";
    ASSERT_TRUE(waitFor([&] { return closeSeen.load(); }, 10s)) << "the worker went on";
    EXPECT_TRUE(clientClosed);
    EXPECT_EQ(records(), "") << "a cancelled download logs nothing";
}

TEST_F(StalledDownload, ShutdownStopsDownloadsAndResponsesStayPollableAndQuiet) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
    TmHttpsResponse response = Https::get("https://localhost/", kDefaultChunk);
    ASSERT_TRUE(waitFor([&] { return sent.load(); }));
    const auto destroying = timed([] { ASSERT_EQ(TmDestroy(), TmStatus::kSuccess); });
    EXPECT_LT(destroying, 10s);
    // The server thread may notice the close a moment after it happened.
    ASSERT_TRUE(waitFor([&] { return closeSeen.load(); }, 10s))
        << "the worker outlived the library";
    EXPECT_TRUE(clientClosed);
    const std::string logged = out.str();
    EXPECT_TRUE(response.ready());
    EXPECT_EQ(response.status(), 500);
    EXPECT_EQ(response.poll(), std::nullopt);
    EXPECT_TRUE(response.exhausted());
    try {
        (void)Https::get("https://localhost/", kDefaultChunk);
        ADD_FAILURE() << "a download started after shutdown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "HTTPS downloads are shut down");
    }
    EXPECT_EQ(out.str(), logged) << "logged after shutdown";
}

TEST_F(HttpsDownload, AServerThatSendsNothingIsLeftAfterOneMinute) {
    std::atomic<long long> waited{-1};  // ms from the request to the client's close
    serve([&waited](TlsConnection& connection) {
        (void)connection.readRequest();
        const auto start = std::chrono::steady_clock::now();
        if (connection.waitForClose(120s))
            waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now() - start)
                         .count();
    });
    TmHttpsResponse response = Https::get("https://localhost/", kDefaultChunk);
    waitReady(response, 120s);
    EXPECT_EQ(response.status(), 500);
    ASSERT_TRUE(waitFor([&] { return waited >= 0; }, 10s));
    EXPECT_GE(waited, 59000);
    EXPECT_LE(waited, 90000);
    EXPECT_TRUE(records().starts_with("[warning] HTTP GET failed: NSURLSession transport error\n"))
        << records();
}

TEST_F(HttpsDownload, TheTestServerSettingMustBeWhole) {
    for (const char* setting :
         {"localhost", "localhost:443", ":443:/ca.pem", "localhost:0:/ca.pem",
          "localhost:65536:/ca.pem", "localhost:4x3:/ca.pem", "localhost:443:"}) {
        setenv("TUMBRA_HTTPS_TEST_SERVER", setting, 1);
        EXPECT_THROW((void)Https::get("https://localhost/", kDefaultChunk), std::invalid_argument)
            << setting;
    }
}
