#pragma once

#include "engine/assets/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace velmora {

/// Scrolls a picture to the right through its object's rectangle, one full width a second.
class LoopMaterial : public Graphic {
public:
    void Draw(Painter& painter) override;

private:
    void OnLateFrame() override;

    /// The share of the width that it has moved by.
    float valueMaterial = 0;
    Sprite testMaterial;

    BOOST_DESCRIBE_CLASS(LoopMaterial, (Graphic), (), (), (testMaterial))
};

}  // namespace velmora
