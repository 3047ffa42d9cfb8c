/*
 * Sets the colour of the countdown image inherited from `TimeCircle`.
 */
#include "level/animation/FreezeCircle.h"

#include "engine/widgets/Image.h"

namespace velmora {

void FreezeCircle::SetColor(Color clr) {
    imgCountDown->color = clr;
}

}  // namespace velmora
