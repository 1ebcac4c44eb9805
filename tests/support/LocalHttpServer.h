/*
 * Listens from the constructor on and runs one background thread that accepts a connection, reads
 * and records the request, waits if the answer mode says so, sends the reply and closes. Test
 * threads steer it through two atomic flags and read the recorded heads and bodies under a mutex.
 * Recording comes before the wait, so a test can inspect a request whose answer is still held
 * back. Waits for input are polls of at most 20 ms, so the loop soon notices that it has to stop.
 */
#pragma once
// A one-connection-at-a-time HTTP server on 127.0.0.1 and an ephemeral port, for the tests of the
// HTTP client and its callers: it keeps every request it reads (head and body) and answers with
// its reply (200 "ok" unless told otherwise), or holds the answer until released, or never answers.
// ClosedPort() is an address where nothing listens.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class LocalHttpServer {
  public:
    enum class Answer { Ok, Hold, Never };

    struct Reply {
        int status = 200;
        std::string body = "ok";
    };

    explicit LocalHttpServer(Answer answer = Answer::Ok) : LocalHttpServer(answer, Reply{}) {}
    LocalHttpServer(Answer answer, Reply reply) : answer_(answer), reply_(std::move(reply)) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still zero here, so the kernel picks a free one; getsockname below reads
        // back which.
        bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listen_, 4);
        socklen_t length = sizeof address;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Loop(); });
    }
    ~LocalHttpServer() {
        // The thread polls and accepts on listen_, so it has to be joined before that socket is
        // closed.
        stop_ = true;
        thread_.join();
        close(listen_);
    }

    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Url() const { return Origin() + "/form"; }

    // A socket bound to a port of its own and never listening, so a connection to it is refused.
    class ClosedPort {
      public:
        // The socket stays bound as long as the object lives, which keeps the port from being
        // given to another program that might listen on it.
        ClosedPort() {
            socket_ = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
            socklen_t length = sizeof address;
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
            port_ = ntohs(address.sin_port);
        }
        ~ClosedPort() { close(socket_); }
        ClosedPort(const ClosedPort&) = delete;
        ClosedPort& operator=(const ClosedPort&) = delete;
        std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

      private:
        int socket_ = -1;
        int port_ = 0;
    };
    // released_ is never set back, so after one call later requests in Hold mode are answered
    // without a wait too.
    void Release() { released_ = true; }
    std::vector<std::string> Bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }
    std::vector<std::string> Heads() {
        std::lock_guard lock(mutex_);
        return heads_;
    }

  private:
    bool Ready(int fd) const {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, 20) > 0;
    }
    void Loop() {
        while (!stop_) {
            if (!Ready(listen_)) continue;
            int client = accept(listen_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            size_t bodyStart = std::string::npos, length = 0;
            char buffer[4096];
            while (!stop_) {
                // The request is complete once the head has ended and the body has its announced
                // length: with the body starting at 84 and Content-Length 5, the loop ends at 89
                // bytes. Without that header length stays 0 and the head alone is enough.
                if (bodyStart != std::string::npos && request.size() >= bodyStart + length) break;
                if (!Ready(client)) continue;
                ssize_t got = read(client, buffer, sizeof buffer);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
                if (bodyStart == std::string::npos &&
                    (bodyStart = request.find("\r\n\r\n")) != std::string::npos) {
                    bodyStart += 4;
                    auto at = request.find("Content-Length: ");
                    // The searched text is 16 characters long, so the number starts right after
                    // it.
                    if (at != std::string::npos) length = std::stoul(request.substr(at + 16));
                }
            }
            {
                std::lock_guard lock(mutex_);
                // If the client closed before the head ended, bodyStart is npos: all the text
                // received is kept as the head, with an empty body.
                heads_.push_back(request.substr(0, bodyStart));
                bodies_.push_back(bodyStart == std::string::npos ? "" : request.substr(bodyStart));
            }
            // The poll serves as a pause and its result is ignored; no other connection is
            // accepted until this one is done.
            while (!stop_ && (answer_ == Answer::Never || (answer_ == Answer::Hold && !released_)))
                Ready(listen_);
            const std::string reply = "HTTP/1.1 " + std::to_string(reply_.status) +
                                      " Answer\r\nContent-Length: " + std::to_string(reply_.body.size()) +
                                      "\r\nConnection: close\r\n\r\n" + reply_.body;
            for (size_t sent = 0; !stop_ && sent < reply.size();) {
                // send may take just part of the data, so the loop continues from sent. With
                // MSG_NOSIGNAL a client that hung up gives an error return; otherwise SIGPIPE
                // could end the test process.
                const ssize_t put = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (put <= 0) break;
                sent += static_cast<size_t>(put);
            }
            close(client);
        }
    }

    Answer answer_;
    Reply reply_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> released_{false};
    std::mutex mutex_;
    std::vector<std::string> heads_, bodies_;
    std::thread thread_;
};
