/*
 * Shows one order's picture: the sprite is looked up by id, and an id without one switches the
 * image off.
 */
#include "level/guests/OrderObject.h"

#include "engine/widgets/Image.h"
#include "level/map/MapController.h"

namespace velmora {

void OrderObject::SetOrderId(int id) {
    orderId = id;
    imgOrder->sprite = MapController::Instance()->GetSpriteOrderUI(id);
    imgOrder->SetEnabled(static_cast<bool>(imgOrder->sprite));
    imgOrder->SetNativeSize();
}

}  // namespace velmora
