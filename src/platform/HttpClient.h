#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"

namespace velmora {

struct HttpResponse {
    /// Empty for a complete answer with a status from 200 to 299.
    std::string error;
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// How long the server asks to be left alone.
    int64_t retryAfterSeconds = 0;
};

/// Fetches http and https addresses without holding up the game.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual TaskOf<HttpResponse> Get(std::string url) = 0;
};

}  // namespace velmora
