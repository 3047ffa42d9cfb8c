/*
 * Runs the countdown as a task and leaves its outcome in two flags for others to read: done once
 * close is pressed, earned once the time has run out.
 */
#include "platform/desktop/TestVideo.h"

#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace velmora {

void TestVideo::OnStart() {
    btnClose->onClick.Add(this, [this] { done = true; });
    objEarned->SetActive(false);
    StartTask(Run());
}

Task TestVideo::Run() {
    // Unscaled time keeps the countdown independent of the game's time scale.
    for (float watched = 0; watched < kSeconds; watched += Time::UnscaledDelta()) {
        // Rounded up, so 4.2 seconds watched of 5 still shows 1, not 0.
        txtCountdown->SetText(fmt::to_string(static_cast<int>(std::ceil(kSeconds - watched))));
        imgProgress->fillAmount = watched / kSeconds;
        co_await NextFrame();
    }
    imgProgress->fillAmount = 1;
    earned = true;
    objWatching->SetActive(false);
    objEarned->SetActive(true);
}

}  // namespace velmora
