/*
 * Serves fixed answers from a thread of its own, taking one connection after another. The
 * constructor opens the socket before it starts the thread, and the destructor wakes that thread
 * and joins it.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <sstream>

namespace velmora {
namespace {

std::string RequestedPath(int client) {
    std::string request;
    // Stops at the blank line that ends the headers, or when the client closes or reading fails.
    for (char letter = 0; !request.ends_with("\r\n\r\n") && read(client, &letter, 1) == 1;) request += letter;
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;
    return path;
}

}  // namespace

LoopbackServer::LoopbackServer(std::map<std::string, Answer> given)
    : answers(std::move(given)), listener(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the system picks a free one and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, general, size) || listen(listener, SOMAXCONN) || getsockname(listener, general, &size)) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Wakes the blocked accept. Closing waits for the join, so the descriptor is not reused under
    // the thread.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void LoopbackServer::Serve() const {
    std::vector<int> hanging;
    for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0;) {
        const auto found = answers.find(RequestedPath(client));
        if (found == answers.end()) {
            // Closing it here would end the client's wait.
            hanging.push_back(client);
            continue;
        }
        const auto& [body, status, headers] = found->second;
        // Without a length of its own, the body ends where the connection closes.
        const std::string text = fmt::format("HTTP/1.0 {} -\r\n{}\r\n{}", status, headers, body);
        send(client, text.data(), text.size(), MSG_NOSIGNAL);
        close(client);
    }
    for (const int client : hanging) close(client);
}

}  // namespace velmora
