/*
 * Sets three marks from the level's selected boosters. Show writes each mark on or off, so it can
 * be repeated without calling Hide first, which turns all three off.
 */
#include "screens/hud/BoosterMarks.h"

#include "data/GameDataManager.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

void BoosterMarks::Show() {
    const auto data = GameDataManager::Instance();
    speedMark->SetActive(data->IsBoosterUsing(BoosterType::SuperStaff));
    workMark->SetActive(data->IsBoosterUsing(BoosterType::SuperStation));
    coinMark->SetActive(data->IsBoosterUsing(BoosterType::DoubleIncome));
}

void BoosterMarks::Hide() {
    for (SceneObject* mark : {speedMark, workMark, coinMark}) mark->SetActive(false);
}

}  // namespace velmora
