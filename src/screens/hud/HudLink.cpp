/*
 * Forwards a request for the exchange to the handler in the application's state; with none set,
 * the request counts as declined.
 */
#include "screens/hud/HudLink.h"

#include "engine/core/Application.h"

namespace velmora {

void HudLink::OpenExchange(RewardType type, Action bought, Action declined) {
    if (const auto& open = AppState<HudLink>().openExchange) {
        open(type, std::move(bought), std::move(declined));
    } else {
        CallOnce(declined);
    }
}

}  // namespace velmora
