/*
 * Drives a booster's toggle through its locked, empty, stocked and ticked looks. SetData stores
 * the state and resets the look, which also subscribes to the toggle. A change of the toggle then
 * ticks the item, opens the exchange or is undone, depending on the stock. ShowStock reads the
 * tick object to decide what is visible, so the tick must be set before it is called.
 */
#include "screens/hud/BoosterItem.h"

#include "data/UserDataManager.h"
#include "data/wallet/RewardKinds.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "screens/popups/UI_ExchangePopUp.h"

namespace velmora {

void BoosterItem::SetData(bool unlock, int value) {
    isUnlocked = unlock;
    amountBooster = value;
    // Comes after the two fields are set, because it ends in ShowStock, which reads them.
    Reset();
    _toggle->SetInteractable(unlock);
    _toggle->Object().Get<Image>()->effect.greyscale = !unlock;
    lockImg->SetActive(!unlock);
    _animation->Object().SetActive(unlock);
}

void BoosterItem::ShowData(RewardType type) {
    if (type != userDataType) return;
    amountBooster = UserDataManager::GetAmountDataAsset(type);
    ShowStock();
}

void BoosterItem::OnHideData() {
    BaseUserDataAssetUIShow::OnHideData();
    // Drops every listener of the toggle; the next Reset subscribes again.
    if (_toggle) _toggle->onValueChanged.Clear();
}

void BoosterItem::Reset() {
    TurnOffQuietly();
    _animation->SetToSetupPose();
    UnUseBooster();
}

bool BoosterItem::IsToggleOn() const {
    return _toggle->IsOn();
}

void BoosterItem::FakeUseBooster() {
    _toggle->SetOn(true);
}

void BoosterItem::OnToggleValueChanged(bool isOn) {
    if (amountBooster > 0) {
        // With stock, the look simply follows the toggle.
        ShowTicked(isOn);
    } else if (amountBooster == 0) {
        // The toggle is already on by now, so giving up the exchange has to turn it off again.
        UI_ExchangePopUp::OpenExchange(RewardOf(_boosterType), WhileAlive(this, [this] { UseBooster(); }),
                                       WhileAlive(this, [this] { TurnOffQuietly(); }));
    } else {
        TurnOffQuietly();
    }
}

// Unsubscribes while switching off, or the change would come back to OnToggleValueChanged and, at
// a stock of zero, open the exchange. Removing before adding also keeps repeated calls from
// subscribing twice.
void BoosterItem::TurnOffQuietly() {
    _toggle->onValueChanged.RemoveAll(this);
    _toggle->SetOn(false);
    _toggle->onValueChanged.Add(this, &BoosterItem::OnToggleValueChanged);
}

void BoosterItem::ShowTicked(bool isTicked) {
    _animation->SetAnimation(0, _animationName[isTicked ? 0 : 1], true);
    // The particles play when they are switched on.
    _fx->Object().SetActive(isTicked);
    _fx2->Object().SetActive(isTicked);
    _tickObj->SetActive(isTicked);
    ShowStock();
}

void BoosterItem::ShowStock() {
    // A locked or ticked item shows neither the amount nor the offer.
    const bool showsStock = isUnlocked && !_tickObj->IsActiveSelf();
    _buyObj->SetActive(showsStock && amountBooster <= 0);
    _amountText->Object().SetActive(showsStock && amountBooster > 0);
    _amountText->SetText(std::to_string(amountBooster));
}

}  // namespace velmora
