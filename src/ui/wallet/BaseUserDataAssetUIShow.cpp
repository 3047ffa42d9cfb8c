/*
 * Ties a widget's subscription to the wallet to its being enabled. On enabling it runs Init if
 * that is still due, registers and draws its own entry at once, as changes made while it was
 * disabled went unheard.
 */
#include "ui/wallet/BaseUserDataAssetUIShow.h"

#include "data/GameDataManager.h"

namespace velmora {

void BaseUserDataAssetUIShow::OnEnable() {
    if (!isInited) Init();
    OnShowData();
}

void BaseUserDataAssetUIShow::OnShowData() {
    GameDataManager::RegisterDataAssetUpdate(this, &BaseUserDataAssetUIShow::ShowData);
    ShowData(userDataType);
}

void BaseUserDataAssetUIShow::OnHideData() {
    GameDataManager::RemoveDataAssetUpdate(this, &BaseUserDataAssetUIShow::ShowData);
}

}  // namespace velmora
