/*
 * Sells a pack for diamonds and pauses a running level while the offer is up. `OpenExchange` keeps
 * the request in application state and shows the layer; `ShowLayer` turns the requested type into
 * an index that picks both the offer and its icon; `OnClickExchange` charges for it. `HideLayer`
 * lifts the pause and runs the exit action, which a purchase clears beforehand so that only an
 * offer left unbought runs it.
 */
#include "screens/popups/UI_ExchangePopUp.h"

#include <fmt/format.h>
#include "data/UserDataManager.h"
#include "engine/core/Application.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/GamePlayController.h"
#include "platform/SaveStore.h"
#include "services/analytics/AnalyticHelper.h"
#include "shell/language/LocalizeText.h"
#include "ui/ShopDoor.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

struct Request {
    RewardType exchangeType = RewardType::DISCO_HELPER;
    Action actionCallback, exitAction;
};

Request& Pending() {
    return AppState<Request>();
}

}  // namespace

void UI_ExchangePopUp::OpenExchange(RewardType type, Action callback, Action exit) {
    // Stored before the layer is shown, because `ShowLayer` reads the type from here.
    Pending() = {type, std::move(callback), std::move(exit)};
    UICanvasController::Instance()->ShowLayer(UICanvasKey::POPUP_EXCHANGE);
}

void UI_ExchangePopUp::StartLayer() {
    AbsUICanvas::StartLayer();
    for (const RewardType type : {RewardType::SPEED_BOOSTER, RewardType::WORK_BOOSTER, RewardType::X2_COIN_BOOSTER,
                                  RewardType::MAGIC_WANT_HELPER, RewardType::DISCO_HELPER}) {
        // The right side of `=` is evaluated first, so the size is taken before the key goes in:
        // `SPEED_BOOSTER` gets 0 and `DISCO_HELPER` 4. `listExchange` and the sprite list must
        // keep this same order.
        mapIndexReward[static_cast<int>(type)] = static_cast<int>(mapIndexReward.size());
    }
    btnOnExchange->onClick.Add(this, &UI_ExchangePopUp::OnClickExchange);
}

void UI_ExchangePopUp::ShowLayer() {
    AbsUICanvas::ShowLayer();
    isBought = false;
    const auto level = GamePlayController::Instance();
    // A level that is not in play, such as one already paused, is left as it is.
    isLevelPausedHere = level && level->gameState == GameState::Play;
    if (isLevelPausedHere) level->Pause(true);

    const auto index = static_cast<size_t>(mapIndexReward.at(static_cast<int>(Pending().exchangeType)));
    dataToShow = listExchange.at(index);
    imgIcon->sprite = resource->listSpriteBooster.at(index);
    txtContent->SetLanguageId(dataToShow->content);
    txtAmountGem->SetText(std::to_string(dataToShow->amountGemCost));
    txtAmountReward->SetText(fmt::format("x{}", dataToShow->amountRewardCost));
    txtBoosterName->SetLanguageId(dataToShow->boosterName);
}

void UI_ExchangePopUp::HideLayer() {
    AbsUICanvas::HideLayer();
    const auto level = GamePlayController::Instance();
    // The flag is cleared even when the level has gone, so a later hide cannot resume a level this
    // popup did not stop.
    if (std::exchange(isLevelPausedHere, false) && level && level->gameState == GameState::Pause) level->Pause(false);
    CallOnce(Pending().exitAction);
}

void UI_ExchangePopUp::OnClickExchange() {
    if (isBought) return;
    const ExchangeData offer = *dataToShow;
    if (UserDataManager::GetAmountDataAsset(RewardType::DIAMOND) < offer.amountGemCost) {
        // The offer stays open with `isBought` still false, so the player can tap again after
        // topping up.
        ShopDoor::Open();
        return;
    }
    isBought = true;
    // The diamonds and the pack they buy are stored together.
    AppService<SaveStore>().Transact([&] {
        AnalyticHelper::LogEvent(fmt::format("click_accept_exchange_{}", EnumName(Pending().exchangeType)));
        CallOnce(Pending().actionCallback);
        Pending().exitAction = nullptr;
        Close();
        UserDataManager::UpdateUserAsset(RewardType::DIAMOND, -offer.amountGemCost, SourceCurrency::EXCHANGE);
        UserDataManager::UpdateUserAsset(offer.rewardType, offer.amountRewardCost, SourceCurrency::WIN_GAME);
        UserDataManager::LocalSave();
    });
}

}  // namespace velmora
