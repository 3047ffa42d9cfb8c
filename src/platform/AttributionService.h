#pragma once

#include <boost/describe.hpp>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace velmora {

using TextTable = std::map<std::string, std::string, std::less<>>;

/// One event for the attribution service, which knows it by its token alone.
struct AttributionEvent {
    /// The game's own name for the event, for what is kept on the device; never sent.
    std::string kind;
    std::string token;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
    TextTable callbackParameters;
    TextTable partnerParameters;
};
BOOST_DESCRIBE_STRUCT(AttributionEvent, (),
                      (kind, token, revenue, currency, transactionId, callbackParameters, partnerParameters))

/// The earnings of one ad that was shown.
struct AdRevenueRecord {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};
BOOST_DESCRIBE_STRUCT(AdRevenueRecord, (), (source, revenue, currency, network, adUnit, placement))

/// What the service says about an event or a session. Empty fields were not given.
struct AttributionReply {
    std::string message, timestamp, adid, eventToken, callbackId, jsonResponse;
    std::optional<bool> willRetry;
};

/// Tells where players come from: starts of the game, and what they do that is worth counting.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Start(std::string_view appToken, bool production) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;

    /// Raised on the main thread.
    Event<const AttributionReply&> onEventTracked, onEventFailed, onSessionTracked, onSessionFailed;
};

}  // namespace velmora
