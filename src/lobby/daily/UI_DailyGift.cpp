/*
 * Shows the login gift and pays the reward of the current day. Three stored values drive it: the
 * day index, whether the streak holds and whether today's gift is taken. SetDayAfterLastTimePlay
 * ages the two marks, UpdateState turns all three into the look of the cards and buttons, and
 * OnClickClaim pays and moves them on. The doubled claim goes through a reward video and then
 * through the same OnClickClaim, with amountFactor raised to 2.
 */
#include "lobby/daily/UI_DailyGift.h"

#include <algorithm>
#include <string>

#include "data/UserDataManager.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "level/TutorialLink.h"
#include "lobby/daily/WalletFlight.h"
#include "platform/SaveStore.h"
#include "services/ads/AdManager.h"
#include "services/remote/RemoteValues.h"
#include "shell/language/LocalizeText.h"
#include "shell/preferences/PlayerPrefs.h"
#include "shell/preferences/PlayerPrefsX.h"
#include "shell/utilities/Extended.h"
#include "ui/widgets/UI_RewardObject.h"

namespace velmora {
namespace {

constexpr std::string_view kOffer = "Double_Coin_Daily";
constexpr std::string_view kRemoteSwitch = "ENABLE_DAILYLOGIN_ADS";
constexpr int kLastDay = UI_DailyGift::kDays - 1;
/// The first hotel's levels in which nothing is offered yet.
constexpr int kQuietLevels = 7;
constexpr float kCloseDelay = 1;
constexpr float kCardPulse = 1.05f, kButtonPulse = 1.1f, kPulseSeconds = 1;

}  // namespace

void DailyGiftElement::Init(UI_DailyGift& owner) {
    controller = &owner;
}

void DailyGiftElement::SetBaseData(int day, Sprite avatar, const DailyGiftData& data, const DailyResource& resource) {
    txtDayText->SetLanguageId("daily_day", day);
    imgAvatar->sprite = std::move(avatar);
    imgAvatar->SetNativeSize();
    // Clears earlier views first, so that dressing a card again does not double its rewards.
    Extended::RemoveAllChild(transfReward.Get());
    for (const RewardElement& reward : data.listReward) {
        auto& view = resource.prefabReward.Instantiate<UI_RewardObject>(transfReward.Get());
        view.Init(reward.rewardType);
        view.SetValue(resource.GetSpriteIcon(reward.rewardType), std::to_string(reward.amount));
    }
}

void DailyGiftElement::SetStateDailyGift(bool isReceived, bool isTodayGift, bool isReceivedToDay) {
    objMark->SetActive(isReceived);
    const bool today = isTodayGift && !isReceivedToDay;
    if (objToday) objToday->SetActive(today);
    if (today) {
        // UpdateState can run several times while the card is today's; the check keeps one pulse
        // running instead of starting another on top.
        if (!tweenBeChoose.IsActive()) {
            tweenBeChoose = ScaleTo(&Object(), kCardPulse, kPulseSeconds)
                                .SetEase(Ease::InBounce)
                                .SetLoops(kForever, LoopType::Yoyo);
        }
        return;
    }
    tweenBeChoose.Kill();
    // A killed pulse may stop halfway, so the scale is put back by hand.
    Object().SetScale(1);
}

bool DailyGiftElement::IsMarked() const {
    return objMark->IsActive();
}

// Also answers true when no gift may be offered yet, so both the lobby's round and the claim
// buttons stay quiet. At location 0, level 6 gives 6 + 1 <= 7 and is held back; level 7 is the
// first to reach the stored mark.
bool UI_DailyGift::IsReceivedGiftToday() {
    if (TutorialLink::IsHavingTut()) return true;
    if (UserDataManager::GetCurrentLevel() + 1 <= kQuietLevels && UserDataManager::GetCurrentLocation() == 0)
        return true;
    return PlayerPrefsX::GetBool(KEY_DAILY_RECEIVED_GIFT_TODAY, false);
}

// The argument counts the days since the last play. With 1 the streak holds and a new gift is due;
// with 3 the streak is broken as well; with 0 or less nothing changes.
void UI_DailyGift::SetDayAfterLastTimePlay(int day) {
    if (day > 1 && PlayerPrefsX::GetBool(KEY_DAILY_STILL_HAVE_DAY_STREAK, true)) {
        PlayerPrefsX::SetBool(KEY_DAILY_STILL_HAVE_DAY_STREAK, false);
    }
    // Only a day that came: a clock set back would give the gift of a day already paid again.
    if (day > 0 && PlayerPrefsX::GetBool(KEY_DAILY_RECEIVED_GIFT_TODAY, false)) {
        PlayerPrefsX::SetBool(KEY_DAILY_RECEIVED_GIFT_TODAY, false);
    }
}

int UI_DailyGift::_dayDailyGift() {
    return PlayerPrefs::GetInt(KEY_DAILY_SAVE_DAY_INDEX, 0);
}

void UI_DailyGift::_dayDailyGift(int value) {
    // Capped at the last day, so a streak that runs on past it gets the last day's gift again
    // instead of an index beyond the data.
    PlayerPrefs::SetInt(KEY_DAILY_SAVE_DAY_INDEX, std::min(value, kLastDay));
}

void UI_DailyGift::StartLayer() {
    AbsUICanvas::StartLayer();
    btnClaim->onClick.Add(this, &UI_DailyGift::OnClickClaim);
    btnClaim2x->onClick.Add(this, &UI_DailyGift::OnClickClaimDouble);
    // Stops at the shorter of the two lists; a day without a picture gets an empty sprite. Days
    // count from 0 in the code and from 1 on the card.
    for (size_t day = 0; day < listDataDay.size() && day < listDailyGift.size(); ++day) {
        DailyGiftElement& card = *listDailyGift[day];
        card.Init(*this);
        const auto& avatars = dailyResource->listAvatarDailyGift;
        card.SetBaseData(static_cast<int>(day) + 1, day < avatars.size() ? avatars[day] : Sprite{}, *listDataDay[day],
                         *dailyResource);
    }
    UpdateStateButtonWatchAds();
}

void UI_DailyGift::UpdateStateButtonWatchAds() {
    SceneObject& button = btnClaim2x->Object();
    // The button stays hidden unless the remote value turns it on, as the fallback is false.
    if (RemoteValues::GetBool(kRemoteSwitch, false)) {
        button.SetActive(true);
        if (!_tweenDaily.IsActive()) {
            _tweenDaily = ScaleTo(&button, kButtonPulse, kPulseSeconds).SetLoops(kForever, LoopType::Yoyo);
        }
    } else {
        _tweenDaily.Kill();
        button.SetScale(1);
        button.SetActive(false);
    }
}

void UI_DailyGift::ShowLayer() {
    AbsUICanvas::ShowLayer();
    UpdateState();
}

void UI_DailyGift::UpdateState() {
    // A broken streak starts over at the first day. It must come before the index is read, or the
    // cards would show the old day.
    if (!PlayerPrefsX::GetBool(KEY_DAILY_STILL_HAVE_DAY_STREAK, false)) _dayDailyGift(0);
    const int today = _dayDailyGift();
    const bool received = IsReceivedGiftToday();
    for (size_t day = 0; day < listDailyGift.size(); ++day) {
        const int index = static_cast<int>(day);
        // After a claim the index already points to the next day: claiming index 2 stores 3, so
        // cards 0 to 2 are ticked, while card 3 does not pulse because today's gift is received.
        listDailyGift[day]->SetStateDailyGift(index < today, index == today, received);
    }
    btnClaim->SetInteractable(!received && !isClaimed);
    btnClaim2x->SetInteractable(!received && !isClaimed);
}

void UI_DailyGift::OnClickClaim() {
    // A second tap within the same frame, or the video's answer after a claim, pays nothing more.
    if (isClaimed || IsReceivedGiftToday()) return;
    isClaimed = true;
    const int today = std::clamp(_dayDailyGift(), 0, static_cast<int>(listDataDay.size()) - 1);
    _tweenDaily.Kill();
    allowDestroy = true;
    // The flight starts from the day's card, or from the layer itself when there is no card for
    // that day.
    const SceneObject& card =
        static_cast<size_t>(today) < listDailyGift.size() ? listDailyGift[today]->Object() : Object();
    // The rewards, the next day and the day's mark are stored together: a quit between them would pay the day again
    // at the next start, or offer the next day's gift.
    AppService<SaveStore>().Transact([&] {
        for (const RewardElement& reward : listDataDay[today]->listReward) {
            // Only coins and diamonds are paid out here; a reward of another type is shown on its
            // card but passed over.
            if (reward.rewardType != RewardType::COIN && reward.rewardType != RewardType::DIAMOND) continue;
            // A plain claim of 50 coins pays 50 times amountFactor; after a watched video the
            // factor is 2 and it pays 100.
            UserDataManager::UpdateUserAsset(reward.rewardType, reward.amount * amountFactor, SourceCurrency::DAILY);
            FlyToWallet(*this, reward.rewardType, card);
        }
        _dayDailyGift(today + 1);
        DelayedCall(this, kCloseDelay, [this] { Close(); });
        PlayerPrefsX::SetBool(KEY_DAILY_STILL_HAVE_DAY_STREAK, true);
        PlayerPrefsX::SetBool(KEY_DAILY_RECEIVED_GIFT_TODAY, true);
    });
    // Runs after the streak mark is stored; with the mark still false, UpdateState would set the
    // day index back to 0.
    UpdateState();
}

// Nothing is paid or marked as claimed here, so a video that is not ready or not finished leaves
// the plain claim available.
void UI_DailyGift::OnClickClaimDouble() {
    if (isClaimed) return;
    if (!IsRewardVideoReadyElseSay(kOffer)) return;
    AdManager::Instance()->ShowRewardVideo(std::string(kOffer),
                                           WhileAlive(this, [this](bool earned) { OnDoneWatchVideo(earned); }));
}

void UI_DailyGift::OnDoneWatchVideo(bool isDone) {
    if (!isDone) return;
    // The factor has to be set before the claim, which reads it while paying. OnClickClaim repeats
    // the checks, so a gift claimed in the meantime is not paid again.
    amountFactor = 2;
    OnClickClaim();
}

void UI_DailyGift::OnDisable() {
    AbsUICanvas::OnDisable();
    Tweens::Kill(&Object());
}

}  // namespace velmora
