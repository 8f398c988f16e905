#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/logging/logging_capture.h"
#include "python/https/https_response.h"
#include "tls_server.h"

/// Downloads from a test server on 127.0.0.1 with a certificate of its own,
/// which the downloads trust through TUMBRA_HTTPS_TEST_SERVER (allowed host
/// "localhost"); the log goes to `out`.
class HttpsDownload : public LoggingCapture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the server with `handler` and the certificate `served` (the
    /// trusted one when null) and points downloads at it.
    void serve(TlsServer::Handler handler, const TestCertificate* served = nullptr);

    /// A handler that records the request and sends `reply`.
    TlsServer::Handler answer(std::string reply);

    /// The request heads the server has read, in order.
    std::vector<std::string> requests();

    std::filesystem::path folder;
    TestCertificate trusted;
    std::unique_ptr<TlsServer> server;

private:
    std::mutex mMutex;
    std::vector<std::string> mRequests;
};

/// Waits up to `limit` for `condition`; true when it came.
bool waitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Polls `response` until exhausted (at most 30 s) and returns its chunks.
std::vector<std::vector<std::uint8_t>> takeChunks(TmHttpsResponse& response);
