/*
 * Checks the levels passed and, when they qualify, runs the store's two steps: request the review
 * info, then launch the prompt with it.
 */
#include "services/social/InAppReviewManager.h"

#include "data/UserDataManager.h"

namespace velmora {

bool InAppReviewManager::IsAllowShowReview() {
    const int passed = UserDataManager::GetCurrentLevel();
    return passed % 10 == 0 || (passed == 3 && UserDataManager::GetCurrentLocation() == 0);
}

void InAppReviewManager::LogShowReview() {
    if (IsAllowShowReview()) StartTask(RequestReview());
}

Task InAppReviewManager::RequestReview() {
    ReviewService& reviewManager = AppService<ReviewService>();
    std::optional<ReviewInfo> info = co_await reviewManager.RequestReviewFlow();
    if (!info) co_return;  // No prompt this time, and no second try.
    // Held in the member while the launch is awaited, and cleared once it is over.
    _playReviewInfo = std::move(info);
    co_await reviewManager.LaunchReviewFlow(*_playReviewInfo);
    _playReviewInfo.reset();
}

}  // namespace velmora
