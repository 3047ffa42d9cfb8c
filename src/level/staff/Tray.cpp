/*
 * Keeps one hand's product list and its two pictures in step. The whole list picks the sprites, so
 * each added product can change the picture of those before it.
 */
#include "level/staff/Tray.h"

#include "engine/render/SpriteRenderer.h"
#include "level/map/MapController.h"
#include "level/staff/TrayOrderImageShow.h"

namespace velmora {

void Tray::ClearTray() {
    productions.clear();
    sprOnHandShow->sprite = {};
    emptyUi->SetActive(true);
    trayUI->SetDisable();
}

void Tray::AddComponent(int componentId) {
    productions.push_back(componentId);
    emptyUi->SetActive(false);
    // Without a picture for this combination, the product still counts but both sprites stay as
    // they were.
    if (const OrderSprites* sprites = MapController::Instance()->GetItemOrderImageByProduction(productions)) {
        sprOnHandShow->sprite = sprites->onHand;
        trayUI->SetEnable(sprites->ui);
    }
}

Sprite Tray::GetSpriteCurrent() const {
    return sprOnHandShow->sprite;
}

}  // namespace velmora
