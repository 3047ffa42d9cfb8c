#include "lobby/LobbyComponents.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Carousel.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "lobby/ButtonGoToShop.h"
#include "lobby/LobbyReflexFxAnimate.h"
#include "lobby/UI_Lobby.h"
#include "lobby/chests/ChapterChestController.h"
#include "lobby/chests/RewardBox.h"
#include "lobby/hotels/MyHotelScrollView.h"
#include "lobby/hotels/UI_MyHotel.h"
#include "lobby/hotels/UI_NewHotelUnlock.h"
#include "lobby/lives/UI_OutOfLive.h"
#include "lobby/rewards/ItemReward.h"
#include "lobby/rewards/PopupReceiveReward.h"
#include "lobby/rewards/RewardReceiveController.h"
#include "shell/language/LocalizeText.h"
#include "ui/layout/UILayoutUpdate.h"
#include "ui/widgets/PlayButtonAnimation.h"

namespace velmora {

void RegisterLobbyComponents(ComponentTypes& types) {
    types.Add<UI_Lobby>();
    types.Add<ChapterChestController, RewardBox, PopupReceiveReward, RewardReceiveController, ItemReward>();
    types.Add<UI_OutOfLive>();
    types.Add<ButtonGoToShop>();
    types.Add<LobbyReflexFxAnimate>();
    types.Add<MyHotelButton, MyHotelElement, MyHotelScrollView, UI_MyHotel, UI_NewHotelUnlock>();
}

}  // namespace velmora
