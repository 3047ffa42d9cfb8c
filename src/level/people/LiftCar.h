#pragma once

#include "engine/render/SpriteRenderer.h"

namespace velmora {

class Character;

/// The car around someone who rides the lift. Several may be in the shaft at once, so everyone carries their own.
class LiftCar : public SpriteRenderer {
public:
    void Draw(Painter& painter) override;

private:
    Ref<Character> rider;

    BOOST_DESCRIBE_CLASS(LiftCar, (SpriteRenderer), (), (), (rider))
};

}  // namespace velmora
