/*
 * Plays a row of rewarded videos, one step at a time, and pays each step as soon as its video is
 * earned. The saved index says how many steps are done, and a saved end time marks a pause. Reload
 * reads both and puts the button into one of three states: finished, pausing or ready. An earned
 * video moves the index on and calls Reload again, while the update each second counts a pause
 * down and calls Reload when it ends.
 */
#include "lobby/videos/UI_WatchVideoLobbyStreak.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/UserDataManager.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "lobby/daily/WalletFlight.h"
#include "lobby/videos/UI_WatchVideoLobby.h"
#include "platform/SaveStore.h"
#include "services/ads/AdManager.h"
#include "shell/clock/TimeManager.h"
#include "shell/language/LocalizeText.h"
#include "shell/preferences/PlayerPrefs.h"
#include "shell/preferences/PlayerPrefsX.h"
#include "shell/utilities/StringHelper.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

constexpr std::string_view kOffer = "Main_Menu";
constexpr float kGrowSeconds = 1;
constexpr float kScrollSeconds = 0.3f;
constexpr float kScrollStretch = 1.1f;
constexpr float kButtonPulse = 1.1f, kButtonPulseSeconds = 3;

// The number of steps done, which is also the zero-based index of the step to watch next; it
// equals StepCount() when the row is finished.
int StoredIndex() {
    return PlayerPrefs::GetInt(UI_WatchVideoLobbyStreak::KEY_SAVE_CURRENT_INDEX, 0);
}

}  // namespace

void WatchAdsStreakElement::SetIndex(int index) {
    txtIndex->SetText(std::to_string(index));
}

void WatchAdsStreakElement::SetValue(Sprite sprShow, int value) {
    imgReward->sprite = std::move(sprShow);
    imgReward->SetNativeSize();
    txtRewardValue->SetText("x" + std::to_string(value));
}

void WatchAdsStreakElement::SetStateComplete(bool isComplete, const ColorEffect& greyScale, bool isAnimation) {
    // A growth still running would go on changing the track's width after the state set here.
    grow.Kill();
    objTick->SetActive(isComplete);
    imgReward->effect = isComplete ? greyScale : ColorEffect{};
    imgBG->effect = isComplete ? greyScale : ColorEffect{};
    SceneObject& track = *transfObject;
    const float height = track.Size().y;
    if (isComplete && isAnimation) {
        // The growth has to start from an empty track. Without animation the final width is set at
        // once, as when the popup is shown.
        track.SetSize({0, height});
        grow = SizeTo(&track, {kDoneWidth, height}, kGrowSeconds);
    } else {
        track.SetSize({isComplete ? kDoneWidth : 0, height});
    }
}

void WatchAdsStreakElement::SetHighLightState(bool isHighLight) {
    objHighLight->SetActive(isHighLight);
}

void UI_WatchVideoLobbyStreak::OnDayChange(int dayRange) {
    // Only a day that came starts the streak again: a clock set back would hand out its steps once more.
    if (dayRange <= 0) return;
    // Both keys go together, or a pause left from the day before would hold back the first step of
    // the new row.
    PlayerPrefs::DeleteKey(KEY_SAVE_CURRENT_INDEX);
    PlayerPrefs::DeleteKey(KEY_SAVE_TIME_COOLDOWN);
}

void UI_WatchVideoLobbyStreak::StartLayer() {
    AbsUICanvas::StartLayer();
    tomorrowTime = TimeManager::GetNow().Date().AddDays(1);
    const auto& rewards = dataReward->listReward;
    const auto& pictures = dataResources->listSpriteBooster;
    // Pictures and rewards are matched to steps by position. A step beyond the end of either list
    // gets an empty sprite or an amount of 0 instead of reading past it.
    for (size_t step = 0; step < allElement.size(); ++step) {
        allElement[step]->SetIndex(static_cast<int>(step) + 1);
        allElement[step]->SetValue(step < pictures.size() ? pictures[step] : Sprite{},
                                   step < rewards.size() ? rewards[step].amount : 0);
    }
}

float UI_WatchVideoLobbyStreak::ScrollShare(int index) const {
    // The stretch brings the row to its end before the last step: with 10 steps, index 5 gives
    // 0.55, and index 10 gives 1.1, which is cut to 1. The max keeps an empty row from dividing by
    // zero.
    return std::clamp(static_cast<float>(index) / static_cast<float>(std::max(1, StepCount())) * kScrollStretch, 0.f,
                      1.f);
}

void UI_WatchVideoLobbyStreak::ShowLayer() {
    AbsUICanvas::ShowLayer();
    // The day may have turned since it was made, while the game stayed open.
    tomorrowTime = TimeManager::GetNow().Date().AddDays(1);
    const int done = StoredIndex();
    for (int step = 0; step < StepCount(); ++step) {
        allElement[step]->SetStateComplete(step < done, greyscaleMat, false);
        // When the row is finished, done equals StepCount() and no step is highlighted.
        allElement[step]->SetHighLightState(step == done);
    }
    scroll.Kill();
    _scrollRect->SetNormalizedPosition(0, ScrollShare(done));
    Reload();
    UpdateEachSecond();
}

void UI_WatchVideoLobbyStreak::Reload() {
    // Each state adds its own click handler, so the old one has to go first, or one press would
    // run several. The pulse is stopped and the scale put back for the same reason: only the ready
    // state wants them.
    btnWatchAds->onClick.RemoveAll(this);
    btnWatchAds->SetInteractable(true);
    _tweenButtonWatchAds.Kill();
    btnWatchAds->Object().SetScale(1);
    const int done = StoredIndex();
    // Checked before the pause, so a finished row always offers the way on to the other popup.
    if (done >= StepCount()) {
        txtContentShow->SetLanguageId(contentOutOfReward);
        txtContentButton->SetLanguageId(contentButtonOutOfReward);
        objOnlyContent->SetActive(true);
        objWatchVideo->SetActive(false);
        btnWatchAds->onClick.Add(this, &UI_WatchVideoLobbyStreak::OpenOldWatchAds);
        return;
    }
    if (PlayerPrefs::HasKey(KEY_SAVE_TIME_COOLDOWN)) {
        if (PlayerPrefsX::GetDateTime(KEY_SAVE_TIME_COOLDOWN) > TimeManager::GetNow()) {
            txtContentShow->SetLanguageId(contentCooldown);
            objOnlyContent->SetActive(true);
            objWatchVideo->SetActive(false);
            btnWatchAds->SetInteractable(false);
            // Fills in the countdown now, not at the next second's update.
            UpdateEachSecond();
            return;
        }
        PlayerPrefs::DeleteKey(KEY_SAVE_TIME_COOLDOWN);
    }
    txtContentShow->SetLanguageId(contentNormal);
    objOnlyContent->SetActive(false);
    objWatchVideo->SetActive(true);
    txtContentButtonWatchAds->SetLanguageId(contentButtonNormal);
    btnWatchAds->onClick.Add(this, &UI_WatchVideoLobbyStreak::OnClickWatchAds);
    _tweenButtonWatchAds =
        ScaleTo(&btnWatchAds->Object(), kButtonPulse, kButtonPulseSeconds).SetLoops(kForever, LoopType::Yoyo);
}

void UI_WatchVideoLobbyStreak::OnClickWatchAds() {
    if (!IsRewardVideoReadyElseSay(kOffer)) return;
    // No second video may start on top of this one.
    btnWatchAds->SetInteractable(false);
    AdManager::Instance()->ShowRewardVideo(kOffer, WhileAlive(this, [this](bool earned) { OnWatchAdsDone(earned); }));
}

// Ends one video. An unearned one only gives the button back, and the same step stays next.
void UI_WatchVideoLobbyStreak::OnWatchAdsDone(bool isDone) {
    if (!isDone) {
        btnWatchAds->SetInteractable(true);
        return;
    }
    // Read again here, not carried over from the click, as a day change during the video may have
    // put the index back to the start.
    const int done = StoredIndex();
    // The row of steps and the list of rewards can differ in length, and both are indexed with
    // done below.
    if (done >= StepCount() || static_cast<size_t>(done) >= dataReward->listReward.size()) {
        Reload();
        return;
    }
    const RewardElement& reward = dataReward->listReward[done];
    WatchAdsStreakElement& step = *allElement[done];
    step.SetStateComplete(true, greyscaleMat, true);
    step.SetHighLightState(false);
    const int next = done + 1;
    // The reward, the step it moves on to and the pause that may follow are stored together: a quit between them
    // would pay the step again, or skip the pause.
    AppService<SaveStore>().Transact([&] {
        UserDataManager::UpdateUserAsset(reward.rewardType, reward.amount, SourceCurrency::NEW_ADS_STREAK);
        FlyToWallet(*this, reward.rewardType, step.Object());

        scroll.Kill();
        const float from = _scrollRect->NormalizedPosition().x;
        scroll = ValueBetween(this, from, ScrollShare(next), kScrollSeconds,
                              [this](float share) { _scrollRect->SetNormalizedPosition(0, share); });
        PlayerPrefs::SetInt(KEY_SAVE_CURRENT_INDEX, next);
        if (next < StepCount()) {
            allElement[next]->SetHighLightState(true);
            // Five steps done give next = 5 and start a pause, and so does 10. The check above
            // leaves out the last step: a row of exactly 10 ends without a pause.
            if (next % kCooldownEvery == 0) {
                PlayerPrefsX::SetDateTime(KEY_SAVE_TIME_COOLDOWN, TimeManager::GetNow().AddMinutes(kCooldownMinutes));
            }
        }
    });
    // Comes last, since it reads the index and the pause just stored; it also makes the button
    // usable again unless a pause has begun.
    Reload();
}

void UI_WatchVideoLobbyStreak::UpdateEachSecond() {
    const DateTime now = TimeManager::GetNow();
    // Part minutes are dropped, and once midnight has passed with the popup open the value stays
    // at 0 until ShowLayer sets a new tomorrowTime.
    const int untilTomorrow = std::max(0, static_cast<int>((tomorrowTime - now).TotalMinutes()));
    txtRemainTime->SetLanguageId("video_streak_remain", StringHelper::ConverMinuteToTimeShowAtUI(untilTomorrow));
    if (!PlayerPrefs::HasKey(KEY_SAVE_TIME_COOLDOWN)) return;
    const DateTime end = PlayerPrefsX::GetDateTime(KEY_SAVE_TIME_COOLDOWN);
    if (end <= now) {
        // The key goes first, so Reload finds no pause and puts the button into its ready or
        // finished state.
        PlayerPrefs::DeleteKey(KEY_SAVE_TIME_COOLDOWN);
        Reload();
        return;
    }
    // Rounded up, so the counter does not reach zero while the pause still holds: 179.2 seconds
    // left become 180 and show as 3 minutes and 0 seconds.
    const int seconds = static_cast<int>(std::ceil((end - now).TotalSeconds()));
    txtContentButton->SetLanguageId(contentButtonCooldown,
                                    StringHelper::ConverMinuteToTimeShowAtCounter(seconds / 60, seconds % 60));
}

void UI_WatchVideoLobbyStreak::OpenOldWatchAds() {
    // Set before Close, so that the single-video popup follows once this one closes.
    OnClosePanel = [] { UICanvasController::Instance()->ShowLayer(UICanvasKey::VIDEO_LOBBY); };
    Close();
}

}  // namespace velmora
