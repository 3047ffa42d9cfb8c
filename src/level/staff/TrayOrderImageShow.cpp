/*
 * Puts a sprite on the button's image, sizes the image to it, and only then shows the object.
 */
#include "level/staff/TrayOrderImageShow.h"

#include "engine/widgets/Image.h"

namespace velmora {

void TrayOrderImageShow::SetEnable(const Sprite& sprite) {
    const Ref<Image> imgShow = Object().Get<Image>();
    imgShow->sprite = sprite;
    imgShow->SetNativeSize();
    Object().SetActive(true);
}

}  // namespace velmora
