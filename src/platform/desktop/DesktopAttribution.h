#pragma once

#include "platform/AttributionService.h"
#include "platform/desktop/JsonLinesLog.h"

namespace velmora {

/// Notes each start and event in the user folder, without its token, and sends nothing anywhere. Every call is
/// answered as a real service answers one that went through.
class DesktopAttribution : public AttributionService {
public:
    static constexpr const char* kFileName = "attribution.jsonl";

    DesktopAttribution(const std::filesystem::path& userFolder, const WallClock& clock)
        : log(userFolder / kFileName, clock), clock(clock) {}

    void Start(std::string_view appToken, bool production) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override;

private:
    AttributionReply Reply(std::string message) const;

    JsonLinesLog log;
    const WallClock& clock;
};

}  // namespace velmora
