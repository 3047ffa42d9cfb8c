/*
 * Points at the buttons of the upgrade catalogue and of the popup before a level, and carries out
 * the taps on them. The popup concerned is looked up again for the position and for the tap, and a
 * null one ends the call early. Most taps just forward to the popup; buying an upgrade also
 * compares the stored upgrade before and after, to learn whether the purchase went through.
 */
#include "tutorial/actions/highlight/HighlightLobbyPopupActions.h"

#include "data/UserDataManager.h"
#include "data/hotel/ItemData.h"
#include "screens/hud/UI_PopupLevelInfor.h"
#include "screens/upgrades/GlobalFunction.h"
#include "screens/upgrades/PopupCatalog.h"
#include "screens/upgrades/UpgradeItem.h"
#include "tutorial/actions/highlight/HighlightTargets.h"

namespace velmora {
namespace {

using highlight::OnScreen;
using highlight::OpenLayer;

PopupCatalog* Catalog() {
    return OpenLayer<PopupCatalog>("the upgrade catalogue");
}

UI_PopupLevelInfor* LevelInfo() {
    return OpenLayer<UI_PopupLevelInfor>("the popup before the level");
}

}  // namespace

Vec2 TutorialActionHighLightCloseButton::GetPositionToHighLight() {
    const PopupCatalog* catalog = Catalog();
    return catalog ? OnScreen(catalog->GetPositionBtnClose()) : Vec2(0);
}

void TutorialActionHighLightCloseButton::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    if (PopupCatalog* catalog = Catalog()) catalog->FakeClickClose();
}

Vec2 TutorialActionHighLightSpeedUpButton::GetPositionToHighLight() {
    const PopupCatalog* catalog = Catalog();
    return catalog ? OnScreen(catalog->GetPositionBtnSpeedUpDiamond()) : Vec2(0);
}

void TutorialActionHighLightSpeedUpButton::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    if (PopupCatalog* catalog = Catalog()) catalog->FakeClickSpeedUp();
}

Vec2 TutorialActionHighLightUpgradeButton::GetPositionToHighLight() {
    const PopupCatalog* catalog = Catalog();
    return catalog ? OnScreen(catalog->GetPositionBtnUpgrade()) : Vec2(0);
}

void TutorialActionHighLightUpgradeButton::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    PopupCatalog* catalog = Catalog();
    if (!catalog) return;
    const UpgradeItem* row = catalog->Selected();
    if (!row) return TutorialAction::Abort("the upgrade catalogue has no item chosen");
    // The id is copied, so the lookup after the buy does not depend on the row still being there.
    const int id = row->Data().id;
    // A copy from before the buy, to compare with the state after it.
    const Upgrade before = UserDataManager::GetUpgradeInfoById(id);
    // This flag is global and must be set before the buy that it is meant for. It is cleared again
    // below when nothing was bought, so that it does not linger.
    if (isSkipDelivery) GlobalFunction::isSkipDelivery() = true;
    StoreWithMarks([catalog] { catalog->FakeClickBuy(); });
    const Upgrade after = UserDataManager::GetUpgradeInfoById(id);
    // Either sign proves the purchase: an upgrade from tier 1 that takes time is now upgrading,
    // still at tier 1, while one that is finished at once already shows tier 2.
    if (after.upgrading || after.tier != before.tier) return;
    // Short of coins: the offer of diamonds or the shop came up instead, and the steps after the buy have nothing
    // to point at.
    GlobalFunction::isSkipDelivery() = false;
    TutorialAction::GiveWay("the upgrade was not bought");
}

Vec2 TutorialActionHighlightBooster::GetPositionToHighLight() {
    const UI_PopupLevelInfor* popup = LevelInfo();
    if (!popup) return Vec2(0);
    // With three boosters the indices 0 to 2 pass, and 3 stops the tutorial.
    if (indexHighLight < 0 || indexHighLight >= popup->BoosterCount()) {
        TutorialAction::Abort(fmt::format("the popup before the level has no booster {}", indexHighLight));
        return Vec2(0);
    }
    return OnScreen(popup->GetBoosterSpeedAtIndex(indexHighLight));
}

void TutorialActionHighlightBooster::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    UI_PopupLevelInfor* popup = LevelInfo();
    // The range is tested again before the index is used, but quietly, as GetPositionToHighLight
    // already reports a bad one.
    if (popup && indexHighLight >= 0 && indexHighLight < popup->BoosterCount()) {
        popup->FakeUseBoosterIndex(indexHighLight);
    }
}

Vec2 TutorialActionHighlightPlayButtonAtLevelInfor::GetPositionToHighLight() {
    const UI_PopupLevelInfor* popup = LevelInfo();
    return popup ? OnScreen(popup->GetPlayButtonPosition()) : Vec2(0);
}

void TutorialActionHighlightPlayButtonAtLevelInfor::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    if (UI_PopupLevelInfor* popup = LevelInfo()) popup->OnPlayButtonClick();
}

}  // namespace velmora
