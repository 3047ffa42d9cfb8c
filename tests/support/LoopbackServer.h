#pragma once

#include <map>
#include <string>
#include <thread>

namespace velmora {

/// An HTTP server on this machine with fixed answers. It leaves a request for any other path hanging.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        /// Each ending in "\r\n".
        std::string headers;
    };

    explicit LoopbackServer(std::map<std::string, Answer> answers);
    ~LoopbackServer();

    std::string Url(std::string_view path) const;

private:
    void Serve() const;

    const std::map<std::string, Answer> answers;
    const int listener;
    int port = 0;
    std::thread thread;
};

}  // namespace velmora
