// The URL rules of the HTTPS downloads over any text: a URL is refused with
// one of the rules' messages or accepted with a path that begins with "/";
// and an accepted URL that libcurl parses names the allowed host at port 443.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include <curl/curl.h>

#include "core/api/logging.h"
#include "fuzz/fuzz_library.h"
#include "python/https/url_rules.h"

namespace {

constexpr const char* kHost = "content.example";

const std::set<std::string> kMessages{
    "Only HTTPS URLs are supported",    "URL fragments are not supported", "URL is missing a host",
    "Userinfo in URL is not supported", "URL host is not allowlisted",     "URL port is invalid",
    "Only port 443 is supported"};

/// A part of the URL as libcurl reads it, or nothing when it refuses the URL
/// or the part.
std::string curlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* value = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &value, CURLU_DEFAULT_PORT) != CURLUE_OK)
        return {};
    std::string text(value);
    curl_free(value);
    return text;
}

/// ASCII lower case, as the rules compare hosts.
std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TumbraFuzz::startLibrary();
    // Every refusal logs a line: off, they cannot pile up over a long run.
    (void)TmSetLoggingLevel(TmLoggingLevel::kOff);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string url(reinterpret_cast<const char*>(data), size);
    std::string path;
    try {
        path = Tumbra::Https::detail::parseAndValidateUrl(url, kHost);
    } catch (const std::runtime_error& error) {
        TumbraFuzz::require(kMessages.contains(error.what()), "a refusal names its rule");
        return 0;
    }
    TumbraFuzz::require(url.starts_with("https://") && url.find('#') == std::string::npos,
                        "an accepted URL is https and has no fragment");
    TumbraFuzz::require(path.starts_with("/") && url.ends_with(path.substr(1)),
                        "the path is the URL's own, begun with a slash");
    if (url.find('\0') != std::string::npos) return 0;
    const std::string host = curlPart(url, CURLUPART_HOST);
    TumbraFuzz::require(host.empty() || lowered(host) == kHost, "libcurl reads the allowed host");
    const std::string port = curlPart(url, CURLUPART_PORT);
    TumbraFuzz::require(port.empty() || port == "443", "libcurl reads port 443");
    return 0;
}
