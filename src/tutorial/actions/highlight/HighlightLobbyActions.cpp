/*
 * Points at parts of the lobby, the hotel carousel and an opened chest, and passes the player's
 * tap on to them. GetPositionToHighLight gives the place to point at, and OnClickTut runs the base
 * class's handling first and then the button's own effect. Both look the layer up afresh and hold
 * no pointer to it between the two calls. Without the layer, the position is zero and the tap has
 * no further effect.
 */
#include "tutorial/actions/highlight/HighlightLobbyActions.h"

#include "data/lives/LivesManager.h"
#include "level/view/MenuScene.h"
#include "lobby/UI_Lobby.h"
#include "lobby/hotels/UI_MyHotel.h"
#include "lobby/rewards/PopupReceiveReward.h"
#include "lobby/rewards/RewardReceiveController.h"
#include "tutorial/actions/highlight/HighlightTargets.h"

namespace velmora {
namespace {

using highlight::OnScreen;
using highlight::OpenLayer;

UI_Lobby* Lobby() {
    return OpenLayer<UI_Lobby>("the lobby");
}

UI_MyHotel* Hotels() {
    return OpenLayer<UI_MyHotel>("the hotel carousel");
}

}  // namespace

Vec2 TutoriaActionHighlightHotelButton::GetPositionToHighLight() {
    const UI_Lobby* lobby = Lobby();
    return lobby ? OnScreen(lobby->GetCatalogButtonMyHotel()) : Vec2(0);
}

void TutoriaActionHighlightHotelButton::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    if (UI_Lobby* lobby = Lobby()) lobby->FakeClickMyHotel();
}

Vec2 TutorialActionHighLightCatalog::GetPositionToHighLight() {
    // The lobby is needed only as a check, since the position comes from the menu scene.
    if (!Lobby()) return Vec2(0);
    return OnScreen(MenuScene::Instance()->GetLobbyCatalogButtonPosition());
}

void TutorialActionHighLightCatalog::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    if (UI_Lobby* lobby = Lobby()) lobby->FakeClickShowUpgrade();
}

Vec2 TutorialActionHighLightPlayButton::GetPositionToHighLight() {
    const UI_Lobby* lobby = Lobby();
    return lobby ? OnScreen(lobby->GetPositionButtonPlay()) : Vec2(0);
}

void TutorialActionHighLightPlayButton::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    // Read before the click, so that it tells whether the click itself had a life to use.
    const bool canPlay = LivesManager::Instance()->CanPlay();
    MenuScene::Instance()->StartButtonClick();
    // With no life the out-of-lives screen comes in place of the popup before the level that the tutorial leads to.
    if (!canPlay) TutorialAction::GiveWay("no life to play with");
}

Vec2 TutorialActionHighLightHotelElement::GetPositionToHighLight() {
    UI_MyHotel* hotels = Hotels();
    if (!hotels) return Vec2(0);
    // Asking for the position also turns the carousel, so this getter is not free of side effects.
    hotels->FakeMoveToIndex(indexHotel);
    // The carousel brings the hotel to its middle, which is the middle of the screen.
    return OnScreen(Vec2(0));
}

void TutorialActionHighLightHotelElement::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    if (UI_MyHotel* hotels = Hotels()) StoreWithMarks([hotels] { hotels->OnClickRewardIndex(); });
}

// There is no OnClickTut of its own here, so a tap gets just the base class's handling.
Vec2 TutorialActionHighLightMyHotelNextButton::GetPositionToHighLight() {
    const UI_MyHotel* hotels = Hotels();
    return hotels ? OnScreen(hotels->GetPositionButtonNext()) : Vec2(0);
}

Vec2 TutorialActionHighLightFirstRewardElement::GetPositionToHighLight() {
    const PopupReceiveReward* chest = OpenLayer<PopupReceiveReward>("the chest's rewards");
    if (!chest) return Vec2(0);
    const auto& items = chest->Rewards().Items();
    // An index in range can still hold an empty entry, so the entry is tested too. With three
    // rewards, 3 is refused before it is used to read the list.
    if (index < 0 || index >= std::ssize(items) || !items[index]) {
        TutorialAction::Abort(fmt::format("the chest has no reward {}", index));
        return Vec2(0);
    }
    // The offset is added before the conversion, so it is in the units of the reward's position,
    // not of the result.
    return OnScreen(chest->GetPositionElementRewardBox(index) + offset);
}

}  // namespace velmora
