/*
 * Listens on a loopback port from construction and answers on a worker thread, which keeps what
 * the caller sent for `Request`.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "support/engine_test.h"

namespace Engine {

/// Answers one request on the loopback interface, or with an empty reply just keeps the caller waiting.
class OneShotServer {
public:
    explicit OneShotServer(std::string reply) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        // Port 0 let the system choose a free one; this reads back which.
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = Format("http://127.0.0.1:{}/time", ntohs(address.sin_port));
        if (reply.empty()) return;
        worker = std::thread([this, reply] {
            const int connection = accept(listener, nullptr, nullptr);
            request.resize(4096);
            // A failed read gives -1, which becomes an empty request instead of a huge size.
            request.resize(std::max<ssize_t>(0, read(connection, request.data(), request.size())));
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(connection);
        });
    }

    ~OneShotServer() {
        // Wakes a worker still blocked in `accept` because no caller came; otherwise the join
        // below would never return.
        shutdown(listener, SHUT_RDWR);
        Request();
        close(listener);
    }

    // Waits for the worker to finish, so `request` is never read while it is being written.
    const std::string& Request() {
        if (worker.joinable()) worker.join();
        return request;
    }

    std::string url;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string request;
    std::thread worker;
};

}  // namespace Engine
