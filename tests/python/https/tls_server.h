#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

/// A certificate and its private key, in PEM files.
struct TestCertificate {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// Makes a self-signed certificate for "localhost" and 127.0.0.1 with the
/// `openssl` tool, as <name>.pem and <name>.key in `folder`; it serves as its
/// own CA file.
TestCertificate makeTestCertificate(const std::filesystem::path& folder, const std::string& name);

/// One accepted connection after its TLS handshake.
class TlsConnection {
public:
    TlsConnection(void* ssl, int socket) : mSsl(ssl), mSocket(socket) {}

    /// The request head up to and with its blank line; empty when the client
    /// closes or sends nothing for 10 s.
    std::string readRequest();

    /// Sends every byte; false when the client has gone.
    bool send(std::string_view bytes);

    /// Waits up to `limit` for the client to close the connection, dropping
    /// what it sends; true when it closed.
    bool waitForClose(std::chrono::milliseconds limit);

private:
    /// Waits up to `limit` for bytes to read; false when none came.
    bool readable(std::chrono::milliseconds limit);

    void* mSsl;
    int mSocket;
};

/// A TLS server on 127.0.0.1 at a port of its own. It takes one connection
/// at a time on a thread of its own and hands it to the handler after the
/// handshake; the connection closes when the handler returns.
class TlsServer {
public:
    using Handler = std::function<void(TlsConnection&)>;

    TlsServer(const TestCertificate& certificate, Handler handler);
    ~TlsServer();  ///< stops taking connections and waits for the handler

    std::uint16_t port() const { return mPort; }

    /// Connections handed to the handler so far.
    int handled() const { return mHandled; }

private:
    void serve();

    std::shared_ptr<void> mContext;
    Handler mHandler;
    int mListener = -1;
    std::uint16_t mPort = 0;
    std::atomic<bool> mStop{false};
    std::atomic<int> mHandled{0};
    std::thread mThread;
};

/// An HTTP/1.1 answer that closes the connection: the status line, the
/// header "Content-Length" with `length` (the body's size when negative),
/// the extra header lines (each ending in "\r\n"), then the body.
std::string httpReply(int status, std::string_view body, std::string_view extraHeaders = {},
                      long long length = -1);
