/*
 * Writes a wallet entry's amount and its goal into a text and, if there is an image, fills that in
 * proportion.
 */
#include "ui/wallet/DataUserProcess.h"

#include <fmt/format.h>

#include "data/UserDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"

namespace velmora {

void DataUserProcess::Init() {
    txtShowProcess = Object().Get<Text>();
    BaseUserDataAssetUIShow::Init();
}

void DataUserProcess::ShowData(RewardType type) {
    if (type != userDataType) return;
    const int amount = UserDataManager::GetAmountDataAsset(type);
    txtShowProcess->SetText(fmt::format("{0}/{1}", amount, goal));
    // 3 of 10 fills 0.3 and 12 of 10 stays at 1. An amount of 0 with a goal of 0 counts as reached
    // and is not divided.
    if (imgProcess) imgProcess->fillAmount = amount >= goal ? 1 : static_cast<float>(amount) / static_cast<float>(goal);
}

}  // namespace velmora
