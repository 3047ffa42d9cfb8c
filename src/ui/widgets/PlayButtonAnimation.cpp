/*
 * Runs a looping tween sequence on the button's scale until it is killed.
 */
#include "ui/widgets/PlayButtonAnimation.h"

#include "engine/tween/Tweens.h"

namespace velmora {

void PlayButtonAnimation::ShowButton() {
    if (_sequenceLoop.IsActive()) return;
    // A killed pulse may have stopped at any scale, so a new one starts from 1.
    Object().SetScale(1);
    // The four steps take 1 + 0.7 + 0.5 + 0.8 = 3 seconds after a delay of 2. The last returns to
    // 1, so the next round starts without a jump.
    _sequenceLoop = Sequence(this)
                        .Append(ScaleTo(this, 1.1f, 1).SetEase(Ease::OutCubic).SetDelay(2))
                        .Append(ScaleTo(this, 0.9f, 0.7f).SetEase(Ease::InCubic))
                        .Append(ScaleTo(this, 0.8f, 0.5f).SetEase(Ease::OutCubic))
                        .Append(ScaleTo(this, 1.0f, 0.8f).SetEase(Ease::OutElastic))
                        .SetLoops(kForever);
}

}  // namespace velmora
