#include "python/https/url_rules.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "python/https/ascii_text.h"
#include "python/https/host_log.h"

namespace Tumbra::Https::detail {

namespace {

constexpr std::string_view kScheme = "https://";
constexpr std::uint32_t kHttpsPort = 443;

}  // namespace

void throwHttpError(const std::string& message) {
    logWarning("HTTP GET failed: " + message);
    throw std::runtime_error(message);
}

std::string parseAndValidateUrl(const std::string& url, const std::string& allowedHost) {
    const std::string_view text(url);
    if (!text.starts_with(kScheme)) throwHttpError("Only HTTPS URLs are supported");
    if (text.find('#') != std::string_view::npos) throwHttpError("URL fragments are not supported");

    const std::string_view rest = text.substr(kScheme.size());
    const std::size_t authorityEnd = std::min(rest.find_first_of("/?"), rest.size());
    const std::string_view authority = rest.substr(0, authorityEnd);
    const std::string_view path = rest.substr(authorityEnd);
    if (authority.empty()) throwHttpError("URL is missing a host");
    if (authority.find('@') != std::string_view::npos)
        throwHttpError("Userinfo in URL is not supported");

    const std::size_t hostEnd = std::min(authority.find(':'), authority.size());
    if (lowerAscii(authority.substr(0, hostEnd)) != allowedHost)
        throwHttpError("URL host is not allowlisted");
    if (hostEnd + 1 < authority.size()) {
        const std::optional<std::uint32_t> port = decimalValue(authority.substr(hostEnd + 1));
        if (!port) throwHttpError("URL port is invalid");
        if (*port != kHttpsPort) throwHttpError("Only port 443 is supported");
    }

    std::string target(path);
    if (target.empty() || target.front() == '?') target.insert(target.begin(), '/');
    return target;
}

}  // namespace Tumbra::Https::detail
