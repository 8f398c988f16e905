#pragma once

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "python/https/allowed_server.h"

// One HTTPS GET over libcurl with the fixed request settings: the headers
// "User-Agent: tumbra-core-http/1.0" and "Accept: application/json,
// */*;q=0.1", 60 s to connect, 60 s in all, and at most 60 s without a byte;
// HTTPS alone, peer and host verified, no cookies, no cache, redirects
// answered rather than followed.
namespace Tumbra::Https::detail {

/// What the server answered.
struct HttpReply {
    long status = 0;                  ///< the HTTP status code
    std::uint64_t contentLength = 0;  ///< the announced body length in bytes; 0 when none
    std::vector<std::uint8_t> body;   ///< the whole body
};

/// A request that failed: `message` is the failure as logged, `what()` adds
/// the client's reason.
class RequestFailure : public std::runtime_error {
public:
    RequestFailure(const std::string& message, const std::string& reason);
    const std::string& message() const { return mMessage; }

private:
    std::string mMessage;
};

/// Makes the client ready for worker threads; host thread, before the first request.
void initClient();

/// Sends the request and waits for the whole answer. Throws RequestFailure
/// "Invalid URL" when the client refuses the URL and "NSURLSession transport
/// error" when no complete answer arrives (a broken-off body included), and
/// stops early, failing so, once `cancel` is set.
HttpReply requestGet(const std::string& url, const AllowedServer& server,
                     const std::atomic<bool>& cancel);

}  // namespace Tumbra::Https::detail
