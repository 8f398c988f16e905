#pragma once

#include <string>

// The rules a download's URL must keep, checked before anything is sent.
namespace Tumbra::Https::detail {

/// Logs "HTTP GET failed: <message>" at warning level on the default logger
/// (nothing once the downloads are shut down), then throws
/// std::runtime_error with the message.
[[noreturn]] void throwHttpError(const std::string& message);

/// The path and query of a URL that keeps the rules, normalised to begin
/// with "/"; throws through `throwHttpError` with the first rule it breaks:
/// - "Only HTTPS URLs are supported": it does not begin with "https://" (lower case);
/// - "URL fragments are not supported": it holds a "#";
/// - "URL is missing a host": nothing, or nothing before the first "/" or "?", follows the scheme;
/// - "Userinfo in URL is not supported": that authority holds an "@";
/// - "URL host is not allowlisted": its host (up to a ":", lowered) is not `allowedHost`;
/// - "URL port is invalid": a port text of anything but decimal digits;
/// - "Only port 443 is supported": a port of another value (an empty port text is none).
/// `allowedHost` must be lower case.
std::string parseAndValidateUrl(const std::string& url, const std::string& allowedHost);

}  // namespace Tumbra::Https::detail
