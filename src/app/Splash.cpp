#include "app/Splash.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

namespace velmora {

void Splash::OnStart() {
    const SceneLoad title = Scenes::Load("Start");
    // Held so that the title can load behind the fades without cutting them short. By default they
    // take 1 s in, 2 s of pause and 1 s out.
    title.SetHeld(true);
    Sequence(this)
        .Append(FadeTo(fadeImageCanvas, 1, fadeInTime).SetEase(Ease::InCirc))
        .Append(FadeTo(fadeImageCanvas, 0, fadeOutTime).SetEase(Ease::OutCirc).SetDelay(introTime))
        .OnComplete(this, [title] { title.SetHeld(false); });
}

}  // namespace velmora
