/*
 * Checks the character above at each draw, and skips the sprite without a rider on a lift leg.
 */
#include "level/people/LiftCar.h"

#include "level/people/Character.h"

namespace velmora {

void LiftCar::Draw(Painter& painter) {
    const Character* rider = Object().GetAbove<Character>();
    if (rider && rider->CurrentMoveType() == MoveType::Lift) SpriteRenderer::Draw(painter);
}

}  // namespace velmora
