/*
 * Serves canned responses over loopback HTTP on a port the system picks. The constructor listens
 * before it starts the accepting thread, so a client may connect as soon as the object exists.
 * That thread gives each connection its own thread, which reads the request head, sends what
 * respond_ returns for the path and closes. The destructor sets stop_, which ends both the accept
 * loop and the hanging answers, then joins them.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// A small HTTP server on 127.0.0.1 for fetch tests, one thread per connection.
// `respond(path)` gives the whole response; an empty response means "hang
// until the server stops" (for time-out and cancel tests).
class TinyHttpServer {
public:
    explicit TinyHttpServer(std::function<std::string(const std::string& path)> respond)
        : respond_(std::move(respond)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~TinyHttpServer() {
        stop_ = true;
        // Joined first: once the accepting thread has ended, nothing adds to connections_ while
        // the loop below walks it.
        thread_.join();
        for (auto& connection : connections_) connection.join();
        ::close(listener_);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    static std::string ok(const std::string& body, const std::string& type = "image/png") {
        return "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    static std::string notFound() { return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"; }

private:
    void serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // Waits at most 20 ms, so that stop_ is looked at again even when no client comes; a
            // blocking accept could hold up the destructor's join.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            connections_.emplace_back([this, client] { answer(client); });
        }
    }

    void answer(int client) {
        std::string request;
        char buffer[2048];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // In "GET /a.png HTTP/1.1" the first space is at 3, so start is 4 and the path runs for 6
        // characters, up to the space at 10.
        const auto start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        const std::string response = respond_(path);
        if (response.empty()) {
            while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else {
            ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
        }
        ::close(client);
    }

    // Called on the connection threads, so two requests at once may run it at the same time; state
    // it shares needs its own lock.
    std::function<std::string(const std::string&)> respond_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<std::thread> connections_;  // touched by the accepting thread only
};
