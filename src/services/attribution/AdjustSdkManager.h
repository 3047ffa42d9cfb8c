#pragma once

#include <string>

#include "platform/AttributionService.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

/// Tells the attribution service about starts of the game, shop visits, purchases and levels cleared, each kind of
/// event under its own token. The tokens are settings of the build, empty unless an account is set up.
class AdjustSdkManager : public SingletonMonoBehavior<AdjustSdkManager> {
public:
    /// Starts the service; it has started when this returns.
    void Init();
    /// Sends the event of that kind with nothing else, such as "app_opened" or "shop_shown".
    void TrackSimpleEvent(std::string_view eventName);
    /// The events of a level cleared, by the mission number counted from 1.
    void LogLevelClear(int level);
    /// The revenue of the last purchase, from `price`, `currency` and `transactionId`.
    void LogPurchase();

    // Present for the account's use; the game does not call them.
    void TrackRevenueEvent(std::string_view eventName, double amount, std::string_view currencyCode,
                           std::string_view transaction);
    void TrackCallBackEvent(std::string_view eventName, const TextTable& parameters);
    void TrackPartnerEvent(std::string_view eventName, const TextTable& parameters);
    void LogPurchaseTest();

    std::string appKey;
    bool isInited = false;
    std::string currency;
    std::string transactionId;
    std::string productID;
    double price = 0;

private:
    void OnCreate() override;
    AttributionEvent EventOf(std::string_view kind) const;
    static void LogReply(std::string_view header, const AttributionReply& reply, bool isEvent, bool isFailure);

    BOOST_DESCRIBE_CLASS(AdjustSdkManager, (SingletonMonoBehavior<AdjustSdkManager>), (), (), ())
};

}  // namespace velmora
