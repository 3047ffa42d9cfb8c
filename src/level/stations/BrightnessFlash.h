#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace velmora {

class Drawable;

/// The one flash that all newly upgraded sprites share, so that they brighten in step. It is an `AppState`. Nothing
/// pauses or kills it, so no sprite is left half white.
class BrightnessFlash : public Tracked {
public:
    static constexpr int kTweenId = 11;

    /// The visual shows the flash until it is removed.
    void Add(Drawable& visual);
    void Remove(Drawable& visual);

    /// `callback` runs when the sprites have faded in, or at once when they are doing so already.
    void Play(Action callback);

private:
    Tween Change(float& value, float from, float to, float seconds);
    void Apply();

    std::vector<Ref<Drawable>> visuals;
    float brightness = 0;
    float spriteFade = 1;
    Tween rising, falling;
};

}  // namespace velmora
