#include "shell/loading/Loading.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Font.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "shell/language/LocalizeText.h"

namespace velmora {
namespace {

constexpr std::string_view kProgressKey = "loading_text";
constexpr float kTimePerDot = 0.5f;
constexpr float kLingerTime = 0.25f;

/// In real time: the screen comes and goes the same whatever the game's time scale was left at.
Task Fade(Ref<CanvasGroup> group, float from, float to, float alphaPerSecond) {
    for (float done = 0; done < 1; done += Time::UnscaledDelta() * alphaPerSecond) {
        group->alpha = Lerp(from, to, done);
        co_await NextFrame();
    }
    group->alpha = to;
}

}  // namespace

void Loading::OnCreate() {
    SingletonMonoBehavior::OnCreate();
    DataLoaded().Add(this, [this] { _isLoaded = true; });
}

void Loading::Load(std::string scene, std::string subScene, std::vector<Task> taskList) {
    SetUpUi();
    StartTask(LoadScenes(std::move(scene), std::move(subScene), std::move(taskList)));
}

void Loading::LoadHotel(int region, int location) {
    Load("GamePlay", fmt::format("M{0}H{1}", region + 1, location + 1));
}

bool Loading::IsShowing() const {
    return _canvas->IsEnabled();
}

void Loading::Initialized(Sprite background, std::vector<std::string> tipList) {
    if (backgroundImg && background) backgroundImg->sprite = background;
    _tipList = std::move(tipList);
}

std::string Loading::GetRandomTip() const {
    return _tipList.empty() ? "" : _tipList[Random::Shared().Range(0, static_cast<int>(_tipList.size()))];
}

Task Loading::LoadScenes(std::string scene, std::string subScene, std::vector<Task> taskList) {
    // The screen covers the last scene before that one goes, rather than cutting to it in one frame.
    co_await Fade(screenGroup, 0, 1, 1 / kLingerTime);
    co_await Scenes::Load(scene);
    if (!subScene.empty()) {
        co_await NextFrame();
        co_await Scenes::Load(subScene, LoadMode::Additive);
    }
    try {
        co_await WhenAll(std::move(taskList));
    } catch (const std::exception& error) {
        // Otherwise the screen would wait for ever.
        throw FatalError(fmt::format("cannot load {}: {}", scene, error.what()));
    }
    co_await NextFrame();
    // Here, where the bar hides it, rather than in the middle of a level by the first text in a typeface or the
    // first opening of a screen.
    co_await ObjectTemplate::ReadAhead(readAheadTemplates);
    Font::OpenAll();
    DataLoaded().Raise();
}

void Loading::SetUpUi() {
    _isLoaded = false;
    _canvas->SetEnabled(true);
    // It fades in over what is still there (see LoadScenes).
    screenGroup->alpha = 0;
    SetProgress(0);
    if (isProcessTextDisplay && processText) processText->SetLanguageId(kProgressKey, "0");

    // Plain tasks: a level that pauses or kills all routines must not leave the screen up.
    screenRoutine.Kill();
    screenRoutine = StartTask([this]() -> Task {
        co_await RunBar();
        co_await Finish();
    });
    if (isTips && tipText && !std::exchange(_showTip, true)) StartTask(ShowTips());
}

Task Loading::RunBar() {
    if (usingFadeInFadeOut) {
        co_await Fade(fadeImageCanvas, 0, 1, fadeOutTime);
        co_await Fade(fadeImageCanvas, 1, 0, fadeInTime);
    }
    for (_loadingTime = 0; _loadingTime < fakeLoadingTime;) {
        _loadingTime += Time::Delta();
        // The last frame passes the end: the text never shows more than 100 %.
        const float progress = std::min(_loadingTime / fakeLoadingTime, 1.0f);
        SetProgress(progress);
        if (isProcessTextDisplay && processText) {
            const size_t dot = static_cast<size_t>(_loadingTime / kTimePerDot) % _listDot.size();
            processText->SetLanguageId(kProgressKey, std::lround(progress * 100), _listDot[dot]);
        }
        co_await NextFrame();
    }
}

Task Loading::Finish() {
    co_await Until([this] { return _isLoaded; });
    _showTip = false;
    if (usingFadeInFadeOut) {
        co_await Fade(fadeImageCanvas, 0, 1, fadeOutTime);
        LoadingComplete().Raise();
        co_await Fade(fadeImageCanvas, 1, 0, fadeInTime);
    } else {
        LoadingComplete().Raise();
        co_await Fade(screenGroup, 1, 0, 1 / kLingerTime);
    }
    co_await NextFrame();
    _canvas->SetEnabled(false);
}

void Loading::SetProgress(float progress) {
    if (!isBarSlider) return;
    for (const Ref<Image>& bar : loadBarSliders) bar->fillAmount = progress;
    if (barRider) barRider->SetAnchors({{progress, 1}, {progress, 1}});
}

Task Loading::ShowTips() {
    while (_showTip && !_tipList.empty()) {
        tipText->SetLanguageId(GetRandomTip());
        co_await FadeTip(0, 1, tipFadeInTime);
        co_await FadeTip(1, 1, timePerTip);
        co_await FadeTip(1, 0, tipFadeOutTime);
    }
}

Task Loading::FadeTip(float from, float to, float seconds) {
    for (float time = 0; _showTip && time <= seconds; time += Time::Delta()) {
        tipText->GetWidget().color.a = Lerp(from, to, seconds > 0 ? time / seconds : 1);
        co_await NextFrame();
    }
}

}  // namespace velmora
