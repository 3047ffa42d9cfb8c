#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

/// The texts of timers, and the store's product identifiers.
class StringHelper {
public:
    /// In the order of the store's catalogue.
    static constexpr std::array<std::string_view, 26> listInappIdProduct{
        "com.velmora.20gems",       "com.velmora.110gems",      "com.velmora.240gems",       "com.velmora.500gems",
        "com.velmora.1100gems",     "com.velmora.2400gems",     "com.velmora.bellhop",       "com.velmora.porter",
        "com.velmora.concierge",    "com.velmora.manager",      "com.velmora.grandhotelier", "com.velmora.newcommerset",
        "com.velmora.smallwinner1", "com.velmora.smallwinner2", "com.velmora.smallwinner3",  "com.velmora.smallwinner4",
        "com.velmora.greatedeal1",  "com.velmora.greatedeal2",  "com.velmora.greatedeal3",   "com.velmora.helpinghand",
        "com.velmora.102",          "com.velmora.38",           "com.velmora.160",           "com.velmora.65",
        "com.velmora.128",          "com.velmora.72",
    };

    /// A length of time: "5m", "2h" or "01h 05m".
    static std::string ConverMinuteToTimeShowAtUI(int minuteValue);
    /// A running countdown: "04m 09s" under an hour, "1d 1h" above a day, and as above in between.
    static std::string ConverMinuteToTimeShowAtCounter(int minuteValue, int second);
};

}  // namespace velmora
