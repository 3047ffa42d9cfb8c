#pragma once

#include <string_view>

namespace velmora {

/// The supervisor's welcome on the first visit of a new day. Making one arms it: the greeting comes when the last
/// popup of the lobby's queue closes, and is shown once until another day comes.
class LobbyGreeting {
public:
    LobbyGreeting();

    static bool IsAllowShowGreeting();
    /// A day-change handler: on a later day the greeting may come again.
    static void OnDayCome(int day);

    static constexpr std::string_view KEY_SHOWED_GREETING_USER = "KEY_SHOWED_GREETING_USER";

private:
    static void ShowGreeting();
};

}  // namespace velmora
