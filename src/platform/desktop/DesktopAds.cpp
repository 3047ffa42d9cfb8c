/*
 * Imitates an ad network by raising load and show events on later frames. A load puts the ad's
 * kind and unit into the ready set; a show takes them out and plays either a scripted outcome or a
 * test video. Kinds are told apart by the address of their event group.
 */
#include "platform/desktop/DesktopAds.h"

#include "engine/async/Routines.h"
#include "engine/scene/ObjectTemplate.h"
#include "platform/desktop/Later.h"
#include "platform/desktop/TestVideo.h"

namespace velmora {

void DesktopAds::Initialize() {
    if (initialized || std::exchange(initializing, true)) return;
    Later(this, 0, [this] {
        initialized = true;
        onInitialized.Raise();
    });
}

void DesktopAds::Load(AdEvents& kind, std::string_view adUnit) {
    // The unit is copied because the view may not outlive the delay. The script is read when the
    // delay ends, so a change made meanwhile counts.
    Later(this, kLoadSeconds, [this, &kind, unit = std::string(adUnit)] {
        if (script == AdScript::Fail) {
            kind.onLoadFailed.Raise(unit, kNoFill);
        } else {
            ready.insert(Key(kind, unit));
            kind.onLoaded.Raise(unit);
        }
    });
}

void DesktopAds::Show(AdEvents& kind, std::string_view adUnit) {
    // Taken out even if the show then fails: each show needs a fresh load.
    const bool wasReady = ready.erase(Key(kind, adUnit)) > 0;
    if (!wasReady || script == AdScript::Fail) {
        Later(this, 0, [&kind, unit = std::string(adUnit)] { kind.onDisplayFailed.Raise(unit, kNotReady); });
        return;
    }
    Routines::Run(Play(kind, std::string(adUnit)), {.kind = RoutineKind::Plain, .owner = this});
}

Task DesktopAds::Play(AdEvents& kind, std::string adUnit) {
    co_await NextFrame();
    kind.onDisplayed.Raise(adUnit);
    kind.onRevenuePaid.Raise(adUnit, AdInfo{adUnit, "Test", "", 0});
    if (script != AdScript::Show) {
        co_await NextFrame();
        Finish(kind, adUnit, script == AdScript::Reward);
        co_return;
    }
    const Ref<TestVideo> video = &ObjectTemplate(TestVideo::kTemplate).Instantiate<TestVideo>();
    co_await Until([video] { return !video || video->IsDone(); });
    // A video taken away with its scene counts as closed.
    const bool earned = video && video->IsEarned();
    if (video) video->Object().Destroy();
    Finish(kind, adUnit, earned);
}

void DesktopAds::Finish(AdEvents& kind, const std::string& adUnit, bool earned) {
    // Only rewarded ads pay out, and the reward comes before the hidden event, so a listener to
    // the latter already knows the result.
    if (earned && &kind == &rewarded) rewarded.onReceivedReward.Raise(adUnit);
    kind.onHidden.Raise(adUnit);
}

}  // namespace velmora
