#pragma once

#include "engine/render/SpriteRenderer.h"

namespace velmora {

/// The car around the character above it, seen only while that one rides the lift. Several people may be in the shaft
/// at once, so each carries a car of their own.
class LiftCar : public SpriteRenderer {
public:
    void Draw(Painter& painter) override;

private:
    BOOST_DESCRIBE_CLASS(LiftCar, (SpriteRenderer), (), (), ())
};

}  // namespace velmora
