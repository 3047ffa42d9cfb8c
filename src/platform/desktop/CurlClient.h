#pragma once

#include <chrono>

#include "platform/HttpClient.h"

namespace velmora {

struct HttpLimits {
    /// For the whole request, redirections included.
    std::chrono::milliseconds timeout{10'000};
    size_t bodyBytes = 1 << 20;
};

/// HTTP through libcurl, in the background.
class CurlClient : public HttpClient {
public:
    explicit CurlClient(HttpLimits limits = {}) : limits(limits) {}

    TaskOf<HttpResponse> Get(std::string url) override;

private:
    HttpLimits limits;
};

}  // namespace velmora
