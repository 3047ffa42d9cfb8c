/*
 * Shows or hides a booster's display by its unlock state, and switches it between the amount in
 * stock and the offer to get more, ignoring updates for other reward types.
 */
#include "screens/hud/BoosterInGame.h"

#include "data/UserDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"

namespace velmora {

void BoosterInGame::SetData(bool unlock) {
    Object().SetActive(unlock);
}

void BoosterInGame::ShowData(RewardType type) {
    if (type != userDataType) return;
    const int stock = UserDataManager::GetAmountDataAsset(type);
    buyObj->SetActive(stock <= 0);
    _amountText->Object().SetActive(stock > 0);
    _amountText->SetText(std::to_string(stock));
}

}  // namespace velmora
