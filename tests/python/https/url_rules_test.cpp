#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/logging_capture.h"
#include "python/https/url_rules.h"

namespace {

constexpr const char* kHost = "content.example";

struct UrlCase {
    std::string url;
    std::string expected;  ///< the normalised path, or the rule's message when `refused`
    bool refused;
};

std::string describe(const UrlCase& row) {
    return row.url + (row.refused ? " refused with \"" : " gives \"") + row.expected + "\"";
}

}  // namespace

using UrlRules = LoggingCapture;

TEST_F(UrlRules, EachUrlIsAcceptedWithItsPathOrRefusedByTheFirstRuleItBreaks) {
    const std::vector<UrlCase> rows{
        {"http://content.example/", "Only HTTPS URLs are supported", true},
        {"HTTPS://content.example/", "Only HTTPS URLs are supported", true},
        {"ftp://content.example/#x", "Only HTTPS URLs are supported", true},
        {"https://content.example/a#b", "URL fragments are not supported", true},
        {"https://user@elsewhere#", "URL fragments are not supported", true},
        {"https://", "URL is missing a host", true},
        {"https:///", "URL is missing a host", true},
        {"https://?q", "URL is missing a host", true},
        {"https://user@content.example/", "Userinfo in URL is not supported", true},
        {"https://user:secret@content.example:443/", "Userinfo in URL is not supported", true},
        {"https://other.example/", "URL host is not allowlisted", true},
        {"https://content.example.other/", "URL host is not allowlisted", true},
        {"https://:443/", "URL host is not allowlisted", true},
        {"https://content.example\\@other/", "Userinfo in URL is not supported", true},
        {"https://content.example:44a3/", "URL port is invalid", true},
        {"https://content.example:-443/", "URL port is invalid", true},
        {"https://content.example: 443/", "URL port is invalid", true},
        {"https://content.example:8443/", "Only port 443 is supported", true},
        {"https://content.example:99999999999999999999443/", "Only port 443 is supported", true},
        {"https://content.example", "/", false},
        {"https://content.example/", "/", false},
        {"https://CONTENT.Example/Assets/Pack.zip", "/Assets/Pack.zip", false},
        {"https://content.example:443/a?b=1", "/a?b=1", false},
        {"https://content.example:0443", "/", false},
        {"https://content.example:000000000000000000443/", "/", false},
        {"https://content.example:/a", "/a", false},
        {"https://content.example?q=1", "/?q=1", false},
        {"https://content.example:443?q", "/?q", false},
    };
    for (const UrlCase& row : rows) {
        out.str("");
        if (!row.refused) {
            EXPECT_EQ(Tumbra::Https::detail::parseAndValidateUrl(row.url, kHost), row.expected)
                << describe(row);
            EXPECT_EQ(records(), "") << describe(row);
            continue;
        }
        try {
            (void)Tumbra::Https::detail::parseAndValidateUrl(row.url, kHost);
            ADD_FAILURE() << describe(row) << ": accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), row.expected) << describe(row);
        }
        EXPECT_EQ(records(), "[warning] HTTP GET failed: " + row.expected + "\n") << describe(row);
    }
}
