/*
 * Starts the social kit, or only reports the activation when it is already initialized.
 */
#include "services/social/FacebookManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/SocialService.h"

namespace velmora {

void FacebookManager::Init() {
    SocialService& social = AppService<SocialService>();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init([&social] { social.ActivateApp(); },
                [](bool isGameShown) {
                    Log::Debug("the social kit {} the game", isGameShown ? "shows" : "hides");
                    // Scale 0 stops game time while the kit hides the game, and 1 sets it going
                    // again.
                    Time::SetScale(isGameShown ? 1.0f : 0.0f);
                });
}

}  // namespace velmora
