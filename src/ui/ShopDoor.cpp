/*
 * Opens the shop layer if the bound check says that the store is ready, else a popup with a
 * notice; the check is asked afresh at every call.
 */
#include "ui/ShopDoor.h"

#include "engine/core/Application.h"
#include "shell/language/LanguageManager.h"
#include "ui/layers/UICanvasController.h"
#include "ui/layers/UICanvasPopup.h"

namespace velmora {

bool ShopDoor::IsStoreReady() {
    const auto& ready = AppState<ShopDoor>().isStoreReady;
    return ready && ready();
}

void ShopDoor::Open() {
    if (IsStoreReady()) {
        UICanvasController::Instance()->ShowLayer<AbsUICanvas>(UICanvasKey::SHOP);
    } else {
        UICanvasPopup::OpenPopup(Localized("box_oops"), Localized("box_shop_unavailable"), true);
    }
}

}  // namespace velmora
