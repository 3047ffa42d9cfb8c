#pragma once

#include <string_view>

namespace velmora {

/// How the game reports what the player does. Until `FirebaseManager` is ready, calls are dropped, not queued.
class AnalyticHelper {
public:
    /// A name that contains "click_" also becomes the user property "last_feature"; only this form does that.
    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, std::string_view paramName, int paramValue);
    static void LogEvent(std::string_view eventName, std::string_view paramName1, std::string_view paramValue1,
                         std::string_view paramName2, int paramValue2);
    static void LogEvent(std::string_view eventName, std::string_view paramName1, std::string_view paramValue1,
                         std::string_view paramName2, int paramValue2, std::string_view paramName3, int paramValue3);

    static void SetUserProperty(std::string_view name, std::string_view property);

    /// How reports name a level: region × 10000 + hotel × 1000 + levels passed there. The save must be loaded.
    static int MissionNumber();
};

}  // namespace velmora
