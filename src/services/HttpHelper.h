#pragma once

#include <string>

#include "engine/async/Task.h"

namespace velmora {

/// Fetches a text from the web.
class HttpHelper {
public:
    /// The body of the answer; empty after a network or HTTP error, which is logged.
    static TaskOf<std::optional<std::string>> GetRequest(std::string url);
};

}  // namespace velmora
