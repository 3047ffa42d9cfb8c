/*
 * Registers the lobby's component classes with a registry passed in by the caller. The work is one
 * function of template calls, with no state of its own, and it needs the full definition of the
 * classes it names, hence the long list of headers.
 */
#include "lobby/LobbyComponents.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Carousel.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "lobby/ButtonGoToShop.h"
#include "lobby/LobbyReflexFxAnimate.h"
#include "lobby/UI_Lobby.h"
#include "lobby/chests/ChapterChestController.h"
#include "lobby/chests/RewardBox.h"
#include "lobby/daily/UI_DailyGift.h"
#include "lobby/hotels/MyHotelScrollView.h"
#include "lobby/hotels/UI_MyHotel.h"
#include "lobby/hotels/UI_NewHotelUnlock.h"
#include "lobby/lives/UI_OutOfLive.h"
#include "lobby/rewards/ItemReward.h"
#include "lobby/rewards/PopupReceiveReward.h"
#include "lobby/rewards/RewardReceiveController.h"
#include "lobby/season/ButtonHotSeasonLobby.h"
#include "lobby/season/HotSeasonManager.h"
#include "lobby/season/UI_HotSeasonIntroNTree.h"
#include "lobby/season/dormant/HotSeasonViews.h"
#include "lobby/videos/UI_WatchVideoLobby.h"
#include "lobby/videos/UI_WatchVideoLobbyStreak.h"
#include "lobby/videos/WatchVideoIcon.h"
#include "screens/sales/PopUpSaleManager.h"
#include "shell/language/LocalizeText.h"
#include "ui/layout/UILayoutUpdate.h"
#include "ui/widgets/PlayButtonAnimation.h"

namespace velmora {

// A new lobby component is added here along with its header. LobbyGreeting and LobbySales do not
// appear, as they are plain classes that do not derive from Component.
void RegisterLobbyComponents(ComponentTypes& types) {
    types.Add<UI_Lobby>();
    // Add takes one class or several in a call, so the grouping follows the features: chests and
    // rewards together here, hotels and season further down.
    types.Add<ChapterChestController, RewardBox, PopupReceiveReward, RewardReceiveController, ItemReward>();
    types.Add<UI_OutOfLive>();
    types.Add<ButtonGoToShop>();
    types.Add<LobbyReflexFxAnimate>();
    types.Add<MyHotelButton, MyHotelElement, MyHotelScrollView, UI_MyHotel, UI_NewHotelUnlock>();
    types.Add<DailyGiftElement, UI_DailyGift, WatchVideoIcon, WatchAdsStreakElement, UI_WatchVideoLobbyStreak,
              UI_WatchVideoLobby, HotSeasonManager, HotSeasonCheckPointElement, UI_HotSeasonIntroNTree,
              ButtonHotSeasonLobby>();
    // The season's popups are registered like the rest, whether or not a season is running.
    types.Add<UI_HotSeason_Intro, UI_HotSeason_DontGiveUp, UI_HotSeason_Over, HotSeasonShortShowInWin>();
}

}  // namespace velmora
