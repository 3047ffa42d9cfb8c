#include "ui/wallet/BaseUserDataAssetUIShow.h"

#include "engine/core/Application.h"
#include "shell/events/EventManager.h"

namespace velmora {

void BaseUserDataAssetUIShow::OnEnable() {
    if (!isInited) Init();
    OnShowData();
}

void BaseUserDataAssetUIShow::OnShowData() {
    AppState<EventManager>().onUserDataAssetChange.Add(this, &BaseUserDataAssetUIShow::ShowData);
    ShowData(userDataType);
}

void BaseUserDataAssetUIShow::OnHideData() {
    AppState<EventManager>().onUserDataAssetChange.Remove(this, &BaseUserDataAssetUIShow::ShowData);
}

}  // namespace velmora
