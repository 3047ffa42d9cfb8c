#pragma once

#include <fmt/format.h>

#include "platform/ReviewService.h"
#include "platform/SocialService.h"
#include "platform/desktop/JsonLinesLog.h"

namespace velmora {

/// Notes each request for the rating prompt in the user folder; the prompt itself is the store's and is never shown
/// here. Every request succeeds.
class DesktopReview : public ReviewService {
public:
    static constexpr const char* kFileName = "review.jsonl";

    DesktopReview(const std::filesystem::path& userFolder, const WallClock& clock)
        : log(userFolder / kFileName, clock) {}

    TaskOf<std::optional<ReviewInfo>> RequestReviewFlow() override {
        log.Write("request", ++requests);
        co_return ReviewInfo{fmt::format("desktop-{}", requests)};
    }

    Task LaunchReviewFlow(const ReviewInfo& info) override {
        log.Write("launch", info.token);
        co_return;
    }

private:
    JsonLinesLog log;
    int requests = 0;
};

/// Notes the social kit's start and each counted start of the game in the user folder, and sends nothing anywhere.
/// It is ready at once and never covers the game.
class DesktopSocial : public SocialService {
public:
    static constexpr const char* kFileName = "social.jsonl";

    DesktopSocial(const std::filesystem::path& userFolder, const WallClock& clock)
        : log(userFolder / kFileName, clock) {}

    bool IsInitialized() const override { return initialized; }

    void Init(std::function<void()> onInitialized, std::function<void(bool)> /*onHideGame*/) override {
        initialized = true;
        log.Write("init", true);
        if (onInitialized) onInitialized();
    }

    void ActivateApp() override { log.Write("activateApp", true); }

private:
    JsonLinesLog log;
    bool initialized = false;
};

}  // namespace velmora
