#include "python/https/allowed_server.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "python/https/ascii_text.h"

namespace Tumbra::Https::detail {

#ifdef TUMBRA_HTTPS_TEST_SERVER

namespace {

constexpr const char* kTestServerVariable = "TUMBRA_HTTPS_TEST_SERVER";

[[noreturn]] void throwMalformed(const char* why) {
    throw std::invalid_argument(std::string(kTestServerVariable) + " " + why);
}

std::optional<AllowedServer> testServer() {
    const char* value = std::getenv(kTestServerVariable);
    if (!value) return std::nullopt;
    const std::string_view text(value);
    const std::size_t hostEnd = text.find(':');
    const std::size_t portEnd =
        hostEnd == std::string_view::npos ? hostEnd : text.find(':', hostEnd + 1);
    if (hostEnd == 0 || portEnd == std::string_view::npos || portEnd + 1 == text.size())
        throwMalformed("must be <host>:<port>:<CA file>");
    const std::optional<std::uint32_t> port =
        decimalValue(text.substr(hostEnd + 1, portEnd - hostEnd - 1));
    if (!port || *port == 0 || *port > 65535) throwMalformed("names no port of 1 to 65535");
    return AllowedServer{lowerAscii(text.substr(0, hostEnd)), static_cast<std::uint16_t>(*port),
                         std::string(text.substr(portEnd + 1))};
}

}  // namespace

#endif

AllowedServer allowedServer() {
#ifdef TUMBRA_HTTPS_TEST_SERVER
    if (std::optional<AllowedServer> server = testServer()) return *server;
#endif
    return AllowedServer{lowerAscii(TUMBRA_CONTENT_HOST), 0, {}};
}

}  // namespace Tumbra::Https::detail
