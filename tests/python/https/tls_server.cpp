#include "tls_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace {

SSL* asSsl(void* ssl) {
    return static_cast<SSL*>(ssl);
}

int millisecondsOf(std::chrono::milliseconds limit) {
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, limit.count()));
}

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace

TestCertificate makeTestCertificate(const std::filesystem::path& folder, const std::string& name) {
    const TestCertificate made{folder / (name + ".pem"), folder / (name + ".key")};
    const std::filesystem::path log = folder / (name + ".log");
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
        " -subj /CN=localhost -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " +
        quoted(made.key) + " -out " + quoted(made.certificate) + " >" + quoted(log) + " 2>&1";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("openssl failed to make a certificate; see " + log.string());
    return made;
}

bool TlsConnection::readable(std::chrono::milliseconds limit) {
    if (SSL_pending(asSsl(mSsl)) > 0) return true;
    pollfd entry{mSocket, POLLIN, 0};
    return ::poll(&entry, 1, millisecondsOf(limit)) > 0;
}

std::string TlsConnection::readRequest() {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (!readable(std::chrono::seconds(10))) return {};
        const int count = SSL_read(asSsl(mSsl), buffer, sizeof buffer);
        if (count <= 0) return {};
        request.append(buffer, static_cast<std::size_t>(count));
    }
    return request;
}

bool TlsConnection::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const int count = SSL_write(asSsl(mSsl), bytes.data(), static_cast<int>(bytes.size()));
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

bool TlsConnection::waitForClose(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (!readable(left)) return false;
        if (SSL_read(asSsl(mSsl), buffer, sizeof buffer) <= 0) return true;
    }
}

TlsServer::TlsServer(const TestCertificate& certificate, Handler handler)
    : mHandler(std::move(handler)) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    mContext =
        std::shared_ptr<void>(context, [](void* p) { SSL_CTX_free(static_cast<SSL_CTX*>(p)); });
    if (!context ||
        SSL_CTX_use_certificate_chain_file(context, certificate.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, certificate.key.c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("the test server cannot load its certificate");

    mListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // a free port of the system's choice
    socklen_t size = sizeof address;
    if (mListener < 0 || ::bind(mListener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(mListener, 8) != 0 ||
        ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("the test server cannot listen on 127.0.0.1");
    mPort = ntohs(address.sin_port);
    mThread = std::thread([this] { serve(); });
}

TlsServer::~TlsServer() {
    mStop = true;
    mThread.join();
    ::close(mListener);
}

void TlsServer::serve() {
    while (!mStop) {
        pollfd entry{mListener, POLLIN, 0};
        if (::poll(&entry, 1, 20) <= 0) continue;
        const int socket = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        const timeval handshakeLimit{10, 0};  // s: a client that sends nothing is dropped
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &handshakeLimit, sizeof handshakeLimit);
        SSL* ssl = SSL_new(static_cast<SSL_CTX*>(mContext.get()));
        SSL_set_fd(ssl, socket);
        if (SSL_accept(ssl) == 1) {
            TlsConnection connection(ssl, socket);
            ++mHandled;
            mHandler(connection);
            SSL_shutdown(ssl);
        }
        ERR_clear_error();
        SSL_free(ssl);
        ::close(socket);
    }
}

std::string httpReply(int status, std::string_view body, std::string_view extraHeaders,
                      long long length) {
    const long long announced = length < 0 ? static_cast<long long>(body.size()) : length;
    return "HTTP/1.1 " + std::to_string(status) +
           " Test\r\nContent-Length: " + std::to_string(announced) + "\r\nConnection: close\r\n" +
           std::string(extraHeaders) + "\r\n" + std::string(body);
}
