#include "python/https/curl_request.h"

#include <memory>
#include <mutex>
#include <new>

#include <curl/curl.h>

namespace Tumbra::Https::detail {

namespace {

constexpr long kTimeout = 60;  ///< s: to connect, in all, and without a byte
constexpr const char* kUserAgent = "tumbra-core-http/1.0";
constexpr const char* kAcceptHeader = "Accept: application/json, */*;q=0.1";

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

/// What the client's callbacks reach.
struct Transfer {
    std::vector<std::uint8_t>& body;
    const std::atomic<bool>& cancel;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    Transfer& transfer = *static_cast<Transfer*>(user);
    if (transfer.cancel) return 0;  // ends the transfer with an error
    transfer.body.insert(transfer.body.end(), data, data + size * count);
    return size * count;
}

int stopWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel ? 1 : 0;
}

/// Sets an option; an option this client lacks fails the request.
template <typename Value>
void set(CURL* easy, CURLoption option, Value value) {
    if (const CURLcode code = curl_easy_setopt(easy, option, value); code != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(code));
}

/// The list of one entry that sends every connection to 127.0.0.1:port.
HeaderList loopbackTarget(std::uint16_t port) {
    HeaderList list(curl_slist_append(nullptr, ("::127.0.0.1:" + std::to_string(port)).c_str()),
                    curl_slist_free_all);
    if (!list) throw std::bad_alloc();
    return list;
}

}  // namespace

RequestFailure::RequestFailure(const std::string& message, const std::string& reason)
    : std::runtime_error(message + ": " + reason), mMessage(message) {}

void initClient() {
    static std::once_flag once;  // the client library starts once per process
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("The HTTPS client failed to start");
    });
}

HttpReply requestGet(const std::string& url, const AllowedServer& server,
                     const std::atomic<bool>& cancel) {
    Url parsed(curl_url(), curl_url_cleanup);
    Easy easy(curl_easy_init(), curl_easy_cleanup);
    HeaderList headers(curl_slist_append(nullptr, kAcceptHeader), curl_slist_free_all);
    if (!parsed || !easy || !headers) throw std::bad_alloc();
    if (const CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
        code != CURLUE_OK)
        throw RequestFailure("Invalid URL", curl_url_strerror(code));

    HttpReply reply;
    Transfer transfer{reply.body, cancel};
    char reason[CURL_ERROR_SIZE] = "";
    CURL* handle = easy.get();
    set(handle, CURLOPT_CURLU, parsed.get());
    set(handle, CURLOPT_HTTPGET, 1L);
    set(handle, CURLOPT_PROTOCOLS_STR, "https");
    set(handle, CURLOPT_FOLLOWLOCATION, 0L);
    set(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    set(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    set(handle, CURLOPT_USERAGENT, kUserAgent);
    set(handle, CURLOPT_HTTPHEADER, headers.get());
    set(handle, CURLOPT_CONNECTTIMEOUT, kTimeout);
    set(handle, CURLOPT_TIMEOUT, kTimeout);
    set(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(handle, CURLOPT_LOW_SPEED_TIME, kTimeout);
    set(handle, CURLOPT_NOSIGNAL, 1L);
    set(handle, CURLOPT_ERRORBUFFER, reason);
    set(handle, CURLOPT_WRITEFUNCTION, collect);
    set(handle, CURLOPT_WRITEDATA, &transfer);
    set(handle, CURLOPT_XFERINFOFUNCTION, stopWhenCancelled);
    set(handle, CURLOPT_XFERINFODATA, &transfer);
    set(handle, CURLOPT_NOPROGRESS, 0L);

    HeaderList target(nullptr, curl_slist_free_all);
    if (server.loopbackPort != 0) {
        target = loopbackTarget(server.loopbackPort);
        set(handle, CURLOPT_CONNECT_TO, target.get());
        set(handle, CURLOPT_NOPROXY, "*");
        set(handle, CURLOPT_CAINFO, server.caFile.c_str());
        set(handle, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    if (const CURLcode code = curl_easy_perform(handle); code != CURLE_OK)
        throw RequestFailure("NSURLSession transport error",
                             reason[0] ? reason : curl_easy_strerror(code));
    curl_off_t length = -1;
    if (curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply.status) != CURLE_OK ||
        curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK)
        throw std::runtime_error("The HTTPS client lost the response");
    reply.contentLength = length > 0 ? static_cast<std::uint64_t>(length) : 0;
    return reply;
}

}  // namespace Tumbra::Https::detail
