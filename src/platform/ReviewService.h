#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"

namespace velmora {

/// What the store hands back for one request, needed to launch its rating prompt.
struct ReviewInfo {
    std::string token;
};

/// The store's in-app rating prompt. Whether the prompt is actually shown is the store's own decision.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    /// Empty when the request failed.
    virtual TaskOf<std::optional<ReviewInfo>> RequestReviewFlow() = 0;
    /// Ends when the store is done with the prompt.
    virtual Task LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace velmora
