/*
 * Writes the amount of one wallet entry into the text found on its own object by Init, and ignores
 * changes to other entries.
 */
#include "ui/wallet/DataUserShowValue.h"

#include "data/UserDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"

namespace velmora {

void DataUserShowValue::Init() {
    txtShowValue = Object().Get<Text>();
    BaseUserDataAssetUIShow::Init();
}

void DataUserShowValue::ShowData(RewardType type) {
    if (type == userDataType) txtShowValue->SetText(std::to_string(UserDataManager::GetAmountDataAsset(type)));
}

}  // namespace velmora
