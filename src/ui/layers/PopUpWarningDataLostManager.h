#pragma once

#include <string_view>

namespace velmora {

/// On a new day, reminds a player who has opened the policy page that the save lives only on this device.
class PopUpWarningDataLostManager {
public:
    static constexpr std::string_view key_save_policy_link = "velmora_key_save_policy_open";

    static void CountDayPass(int day);
};

}  // namespace velmora
