#pragma once

#include <cstdint>
#include <string>

namespace Tumbra::Https::detail {

/// The one server that downloads may reach.
struct AllowedServer {
    /// The allowed host name, lower case.
    std::string host;
    /// Test builds: every connection goes to 127.0.0.1 at this port; 0: where the URL says.
    std::uint16_t loopbackPort = 0;
    /// Test builds: the only trusted certificates; empty: the system's store.
    std::string caFile;
};

/// The content server configured at build time (TUMBRA_CONTENT_HOST).
/// Test builds (TUMBRA_BUILD_TESTS) read TUMBRA_HTTPS_TEST_SERVER on every
/// call: "<host>:<port>:<CA file>" allows <host> instead, connects to
/// 127.0.0.1:<port> whatever the URL's host, and trusts the certificates of
/// <CA file> alone; verification stays on. A malformed value throws
/// std::invalid_argument.
AllowedServer allowedServer();

}  // namespace Tumbra::Https::detail
