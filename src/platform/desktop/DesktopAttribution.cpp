/*
 * Turns attribution calls into log records and, for sessions and events, raises a signal with a
 * reply stamped from the clock, while ad revenue is logged as it comes and raises nothing.
 */
#include "platform/desktop/DesktopAttribution.h"

namespace velmora {
namespace {

/// What is kept of an event: all but its token.
struct KeptEvent {
    std::string kind;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
    TextTable callbackParameters;
    TextTable partnerParameters;
};
// Reflection sees just the members in this list, so a new field must be added here, to the struct
// and to the initializer in TrackEvent, which goes by position.
BOOST_DESCRIBE_STRUCT(KeptEvent, (), (kind, revenue, currency, transactionId, callbackParameters, partnerParameters))

struct KeptSession {
    bool production = false;
};
BOOST_DESCRIBE_STRUCT(KeptSession, (), (production))

}  // namespace

void DesktopAttribution::Start(std::string_view /*appToken*/, bool production) {
    log.Write("session", KeptSession{production});
    onSessionTracked.Raise(Reply("Session recorded on this device"));
}

void DesktopAttribution::TrackEvent(const AttributionEvent& event) {
    log.Write("event", KeptEvent{event.kind, event.revenue, event.currency, event.transactionId,
                                 event.callbackParameters, event.partnerParameters});
    // Raised after the write call has returned, so a handler runs when the event has already been
    // handed to the log.
    onEventTracked.Raise(Reply("Event recorded on this device"));
}

void DesktopAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
    log.Write("adRevenue", record);
}

AttributionReply DesktopAttribution::Reply(std::string message) const {
    AttributionReply reply;
    reply.message = std::move(message);
    reply.timestamp = clock.Now().ToString();
    return reply;
}

}  // namespace velmora
