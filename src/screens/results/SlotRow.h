#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace velmora {

/// One reel of the coin odometer: a strip of the digits 0 to 9, one step apart, behind a window. A reel that turns
/// past 9 carries one to the reel on its left.
class SlotRow : public Component {
public:
    static constexpr float kStep = 62;
    /// Where the strip stands to show 0; each digit lies one step further.
    static constexpr float kZero = 279;
    /// Half a step above 0: the strip's place when it has turned by nothing.
    static constexpr float kTop = kZero + kStep / 2;
    /// A whole turn of the strip, 0 to 9 and back to 0.
    static constexpr float kTurn = 10 * kStep;

    /// Turns, the long way round when it must, until `number` shows, and carries into `target` on each full turn.
    void Roll(int number);
    /// Shows the digit at once.
    void Show(int digit);
    /// The strip's place at rest, before any number has been shown.
    void Rest();

    Ref<SceneObject> scrollRect;
    OptionalRef<SlotRow> target;
    /// Where the strip stands at rest; editor content, like the strip.
    float restPosition = 310;

private:
    /// How far the strip has turned from its rest.
    float Turned() const;
    void SetTurned(float turned);

    Tween rolling;

    BOOST_DESCRIBE_CLASS(SlotRow, (Component), (scrollRect, target, restPosition), (), ())
};

}  // namespace velmora
