#pragma once

#include <optional>

#include "platform/ReviewService.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

/// Asks the store for its rating prompt after certain won levels. The store decides whether it shows; nothing is
/// counted or kept here.
class InAppReviewManager : public SingletonMonoBehavior<InAppReviewManager> {
public:
    /// The win screen has closed: asks, when this is a level that may.
    void LogShowReview();
    /// Every tenth level passed in a hotel, and the third of the first hotel.
    static bool IsAllowShowReview();

private:
    Task RequestReview();

    std::optional<ReviewInfo> _playReviewInfo;

    BOOST_DESCRIBE_CLASS(InAppReviewManager, (SingletonMonoBehavior<InAppReviewManager>), (), (), ())
};

}  // namespace velmora
