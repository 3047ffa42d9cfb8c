#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The marks in a corner of the HUD that tell which boosters chosen before the level are at work in it.
class BoosterMarks : public Component {
public:
    /// Shows those of the level's selection.
    void Show();
    void Hide();

private:
    Ref<SceneObject> speedMark, workMark, coinMark;

    BOOST_DESCRIBE_CLASS(BoosterMarks, (Component), (), (), (speedMark, workMark, coinMark))
};

}  // namespace velmora
