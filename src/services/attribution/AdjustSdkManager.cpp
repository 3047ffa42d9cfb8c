/*
 * Builds attribution events, passes them to `AttributionService` and writes the service's replies
 * to the debug log. `OnCreate` has to run before `Init`, because it reads the app token that
 * `Init` starts the service with. The tracking methods get their event from `EventOf`, which sets
 * the kind and token, then add what fields they have and hand it on. The purchase methods take
 * their amounts from public fields that the caller fills beforehand.
 */
#include "services/attribution/AdjustSdkManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "platform/ServiceSettings.h"

namespace velmora {
namespace {

constexpr std::array kMilestones = {1, 3, 5, 8, 10, 1001, 2001, 3001};

AttributionService& Service() {
    return AppService<AttributionService>();
}

}  // namespace

void AdjustSdkManager::OnCreate() {
    SingletonMonoBehavior::OnCreate();
    appKey = AppService<ServiceSettings>().attributionAppToken;
}

void AdjustSdkManager::Init() {
    // The handlers are attached before `Start`, so a reply that comes during the start is logged
    // as well.
    AttributionService& service = Service();
    // The replies are written out, but never a token, which is a secret of the account.
    service.onEventTracked.Add(
        this, [](const AttributionReply& reply) { LogReply("Event tracked successfully!", reply, true, false); });
    service.onEventFailed.Add(
        this, [](const AttributionReply& reply) { LogReply("Event tracking failed!", reply, true, true); });
    service.onSessionTracked.Add(
        this, [](const AttributionReply& reply) { LogReply("Session tracked successfully!", reply, false, false); });
    service.onSessionFailed.Add(
        this, [](const AttributionReply& reply) { LogReply("Session tracking failed!", reply, false, true); });
    try {
        service.Start(appKey, true);
        // Reached only when `Start` did not throw; after an exception the flag keeps its value.
        isInited = true;
    } catch (const std::exception& error) {
        Log::Error("the attribution service did not start: {}", error.what());
    }
}

void AdjustSdkManager::LogReply(std::string_view header, const AttributionReply& reply, bool isEvent, bool isFailure) {
    Log::Debug("{}", header);
    const auto line = [](std::string_view name, const std::string& value) {
        if (!value.empty()) Log::Debug("{}{}", name, value);
    };
    line("Message: ", reply.message);
    line("Timestamp: ", reply.timestamp);
    line("Adid: ", reply.adid);
    if (isEvent) line("CallbackId: ", reply.callbackId);
    line("JsonResponse: ", reply.jsonResponse);
    // Tests whether the reply carries the field, not what it says, so a retry of false is written
    // as well.
    if (isFailure && reply.willRetry) Log::Debug("WillRetry: {}", *reply.willRetry);
}

AttributionEvent AdjustSdkManager::EventOf(std::string_view kind) const {
    AttributionEvent event;
    event.kind = kind;
    const auto& tokens = AppService<ServiceSettings>().attributionEventTokens;
    // A kind missing from the settings still yields an event, whose token is left as constructed.
    if (const auto found = tokens.find(kind); found != tokens.end()) event.token = found->second;
    return event;
}

void AdjustSdkManager::TrackSimpleEvent(std::string_view eventName) {
    Service().TrackEvent(EventOf(eventName));
}

void AdjustSdkManager::LogLevelClear(int level) {
    // The list holds mission numbers, region × 10000 + location × 1000 + level, so 1001 is the
    // first level of location 1 in region 0. Level 10 sends `milestone_10` and then
    // `level_cleared`; level 11 sends just the second.
    if (std::ranges::find(kMilestones, level) != kMilestones.end()) {
        TrackSimpleEvent(fmt::format("milestone_{}", level));
    }
    AttributionEvent event = EventOf("level_cleared");
    event.partnerParameters.emplace("level", fmt::to_string(level));
    Service().TrackEvent(event);
}

void AdjustSdkManager::LogPurchase() {
    TrackRevenueEvent("purchase_revenue", price, currency, transactionId);
}

void AdjustSdkManager::TrackRevenueEvent(std::string_view eventName, double amount, std::string_view currencyCode,
                                         std::string_view transaction) {
    AttributionEvent event = EventOf(eventName);
    event.revenue = amount;
    event.currency = currencyCode;
    event.transactionId = transaction;
    Service().TrackEvent(event);
}

void AdjustSdkManager::TrackCallBackEvent(std::string_view eventName, const TextTable& parameters) {
    AttributionEvent event = EventOf(eventName);
    // Replaces the event's whole callback table; `TrackPartnerEvent` does the same with the
    // partner table.
    event.callbackParameters = parameters;
    Service().TrackEvent(event);
}

void AdjustSdkManager::TrackPartnerEvent(std::string_view eventName, const TextTable& parameters) {
    AttributionEvent event = EventOf(eventName);
    event.partnerParameters = parameters;
    Service().TrackEvent(event);
}

void AdjustSdkManager::LogPurchaseTest() {
    if (price == 0) return;
    Log::Debug("A test purchase in {} ({})", currency, transactionId);
    TrackRevenueEvent("purchase_test", price, currency, transactionId);
}

}  // namespace velmora
