/*
 * Pays for a won level at once, then plays the payment as a count. `Init` works out the whole
 * reward, stores it, moves the level on and starts `Begin`, which waits for the popup to be active
 * and hands over to `Run`. `coinToReward` is what was paid, while `rewardCoin` is the same sum
 * rebuilt from the visible rows for the slot bar, so the two sums must follow the same rules. A
 * watched video pays the reward a second time, and the next button resets the level and returns to
 * the menu.
 */
#include "screens/results/PopupWin.h"

#include "data/DataConfig.h"
#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "data/lives/LivesManager.h"
#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/GamePlayController.h"
#include "level/map/MapController.h"
#include "level/staff/Supervisor.h"
#include "level/view/MenuScene.h"
#include "platform/SaveStore.h"
#include "screens/results/LobbyHandOff.h"
#include "screens/results/SlotBar.h"
#include "screens/sales/PopUpSaleManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/attribution/AdjustSdkManager.h"
#include "services/remote/RemoteValues.h"
#include "services/social/InAppReviewManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/bubbles/UI_Description.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

// These rates serve both the payment in `SaveMoney` and the rows in `Run`, so that what is shown
// matches what is paid.
constexpr int kCoinsPerLike = 4;
constexpr int kCoinsPerHappy = 8;
constexpr int kCoinsPerKey = 8;
constexpr int kCoinsPerCondition = 50;
constexpr float kRollTime = 2;
constexpr float kRowTime = 0.5f;
constexpr float kHardTime = 0.2f;
// Seconds for one full turn of the sunshine.
constexpr float kSunTurn = 70;
constexpr float kOfferPulse = 0.5f;
constexpr float kLineSeconds = 10;
constexpr std::string_view kOffer = "Double_Coin";

std::string Number(int value) {
    return fmt::format("{}", value);
}

// Needs a live `GamePlayController`; the pointer is not checked.
const LevelData& Level() {
    return GamePlayController::Instance()->Level();
}

bool IsUnlocked(FeatureType feature) {
    return GameDataManager::Instance()->IsFeatureUnlock(feature);
}

}  // namespace

void PopupWin::Init(int coinsEarned, int likeCount, int keyCount, int happyCount, bool isHardlevel) {
    // Read before the level moves on, which may unlock a feature that this level did not pay for.
    paysLikes = IsUnlocked(FeatureType::LIKE);
    paysHappy = IsUnlocked(FeatureType::HAPPY);
    paysKeys = IsUnlocked(FeatureType::CHECKIN_RIGHTKEY);
    likes = likeCount;
    happy = happyCount;
    keys = keyCount;
    levelShowAd = RemoteValues::GetInt("WATCHAD_LEVEL_AVAILABLE", 14);
    amountShowAds = RemoteValues::GetInt("MAX_POPUPWIN_AD_COUNT", 2);

    // Both buttons stay hidden until `Run` has worked out `rewardCoin`, which the video doubles.
    nextButton->Object().SetActive(false);
    watchAdButton->Object().SetActive(false);
    watchAdButton->SetInteractable(true);
    nextButton->SetInteractable(true);
    isWatchingVideo = isLeaving = false;
    // The old pulse is stopped before the scale is reset; otherwise it would go on changing the
    // scale alongside the new one.
    _tweenWatchAds.Kill();
    watchAdButton->Object().SetScale(Vec2(1));
    _tweenWatchAds = ScaleTo(watchAdButton.Get(), 1.1f, kOfferPulse).SetLoops(kForever, LoopType::Yoyo);
    // The popup may be initialised again, and a handler added twice would run twice for one tap.
    RemoveListeners();
    watchAdButton->onClick.Add(this, &PopupWin::OnWatchVideo);
    nextButton->onClick.Add(this, &PopupWin::OnNextButtonClick);

    const Sprite coin = GameDataManager::Instance()->GetCoinStartLevel();
    for (const Ref<Image>& image : coins) image->sprite = coin;

    const int mission = AnalyticHelper::MissionNumber() + 1;
    AnalyticHelper::LogEvent("mission_win_count", "mission", mission);
    AdjustSdkManager::Instance()->LogLevelClear(mission);

    GameDataManager::RegisterDataAssetUpdate(this, &PopupWin::OnUserDataChange);
    // Read before `SaveMoney` adds the reward. `ShowTotal` counts up from this balance, so a later
    // reading would show the reward twice over.
    total = UserDataManager::GetCoin();
    gem = UserDataManager::GetGem();
    totalCoin->SetText(Number(total));
    totalGem->SetText(Number(gem));

    for (const Ref<Text>& text : {totalLike, totalKey, totalHappy}) text->SetText("");
    likeObj->Parent()->SetActive(paysLikes);
    keyObj->Parent()->SetActive(paysKeys);
    happyObj->Parent()->SetActive(paysHappy);
    for (const Ref<Text>& text : {missingOrderValue, missingKeyValue, throwTrashValue}) text->SetText("");
    x2coin->SetActive(isHardlevel);
    objHard->SetActive(isHardlevel);

    PopUpSaleManager::LogEndGame(true);
    // A win gives one life back, unless the lives are already full.
    if (!LivesManager::Instance()->HasMaxLives()) LivesManager::Instance()->GiveLive(1);
    SaveMoney(coinsEarned, isHardlevel);
    // In the caller's transaction with the reward: a level paid for is a level passed.
    UserDataManager::SetCurrentLevel(UserDataManager::GetCurrentLevel() + 1);
    UserDataManager::LocalSave();
    // Started after the saving, so the coins do not depend on the animation being played to its
    // end.
    StartTask(Begin(coinsEarned, isHardlevel));
}

// Each condition kept adds 50, and a hard level doubles the whole sum, not just the earned coins.
// With 100 earned, two conditions kept and 5 paid likes, that is 100 + 100 + 20 = 220, or 440 on a
// hard level.
void PopupWin::SaveMoney(int coinsEarned, bool isHardlevel) {
    const LevelData& level = Level();
    coinToReward = coinsEarned + kCoinsPerCondition * (level.noTrash + level.noMissOrder + level.noLeave);
    if (paysLikes) coinToReward += kCoinsPerLike * likes;
    if (paysHappy) coinToReward += kCoinsPerHappy * happy;
    if (paysKeys) coinToReward += kCoinsPerKey * keys;
    if (isHardlevel) coinToReward *= 2;
    UserDataManager::UpdateUserAsset(RewardType::COIN, coinToReward, SourceCurrency::WIN_GAME);
}

Task PopupWin::Begin(int coinsEarned, bool isHardlevel) {
    co_await NextFrame();
    // `Init` may run while the popup is still inactive; the count must not start unseen.
    co_await Until([this] { return Object().IsActive(); });
    // Counts the wins shown, for `SayWinLine`.
    ++counterShowWinContent;
    StartOnObject(Run(coinsEarned, isHardlevel));
    _tweenSunShine.Kill();
    _transformSunShine->SetRotation(0);
    // Linear and a whole turn, so that each loop joins the next without a jump or a change of
    // speed.
    _tweenSunShine = RotateTo(_transformSunShine.Get(), -360, kSunTurn).SetEase(Ease::Linear).SetLoops(kForever);
}

// Plays the reward in steps: the earned coins roll first, then each visible row adds its share,
// then a hard level adds everything again. For 100 earned, 5 likes and two conditions the bar goes
// 100, 120, 170, 220, and on a hard level 440, the sum that `SaveMoney` paid.
Task PopupWin::Run(int coinsEarned, bool isHardlevel) {
    const LevelData& level = Level();
    missingOrderObj->SetActive(level.noMissOrder);
    missingKeyObj->SetActive(level.noLeave);
    throwTrashObj->SetActive(level.noTrash);
    likeObj->SetActive(paysLikes);
    keyObj->SetActive(paysKeys);
    happyObj->SetActive(paysHappy);
    slotBar->Reset();
    co_await NextFrame();

    rewardCoin = coinsEarned;
    if (likeObj->IsActiveSelf()) rewardCoin += kCoinsPerLike * likes;
    if (happyObj->IsActiveSelf()) rewardCoin += kCoinsPerHappy * happy;
    if (keyObj->IsActiveSelf()) rewardCoin += kCoinsPerKey * keys;
    for (const Ref<SceneObject>& row : {throwTrashObj, missingOrderObj, missingKeyObj}) {
        if (row->IsActiveSelf()) rewardCoin += kCoinsPerCondition;
    }
    // `Init` has already moved the level on, so this compares the next level: with a limit of 14,
    // a win at level 13 is enough. A hard level, doubled already, gets no video.
    const bool offersVideo = PlayerPrefs::GetInt(keyCountAd) < amountShowAds &&
                             UserDataManager::GetCurrentLevel() >= levelShowAd && !isHardlevel;
    watchAdButton->Object().SetActive(offersVideo);
    nextButton->Object().SetActive(true);
    const auto follow = [this](int counted) { ShowTotal(counted); };
    slotBar->Roll(coinsEarned, follow);
    co_await Seconds(kRollTime);

    // `count` is empty for the three conditions, which are kept or not and so have no number to
    // show.
    struct Row {
        Ref<SceneObject> object;
        Ref<Text> count;
        Ref<Text> value;
        int amount;
        int coinsEach;
    };
    const Row rows[] = {
        {likeObj, totalLike, likeValue, likes, kCoinsPerLike},
        {happyObj, totalHappy, happyValue, happy, kCoinsPerHappy},
        {keyObj, totalKey, keyValue, keys, kCoinsPerKey},
        {throwTrashObj, {}, throwTrashValue, 1, kCoinsPerCondition},
        {missingOrderObj, {}, missingOrderValue, 1, kCoinsPerCondition},
        {missingKeyObj, {}, missingKeyValue, 1, kCoinsPerCondition},
    };
    for (const Row& row : rows) {
        if (!row.object->IsActiveSelf()) continue;
        // A count reads beside its icon, as so many of it: "x3".
        if (row.count) row.count->SetText(fmt::format("x{}", row.amount));
        row.value->SetText(Number(row.amount * row.coinsEach));
        slotBar->Increase(row.amount * row.coinsEach, kRowTime, follow);
        // The wait equals the time given to `Increase`, so one row finishes before the next
        // begins.
        co_await Seconds(kRowTime);
    }

    if (isHardlevel) {
        // `rewardCoin` is still the single reward here, so adding it once doubles the bar;
        // doubling it first would make the bar show three times the reward.
        slotBar->Increase(rewardCoin, kHardTime, follow);
        rewardCoin *= 2;
        co_await Seconds(kHardTime);
    }
}

void PopupWin::OnWatchVideo() {
    if (isWatchingVideo) return;
    if (!IsRewardVideoReadyElseSay(kOffer)) return;
    isWatchingVideo = true;
    // Neither button may be used during the video: leaving would close the popup that waits for
    // its answer.
    nextButton->SetInteractable(false);
    watchAdButton->SetInteractable(false);
    AdManager::Instance()->ShowRewardVideo(std::string(kOffer),
                                           WhileAlive(this, [this](bool isdone) { OnWatchVideoDone(isdone); }));
}

void PopupWin::OnWatchVideoDone(bool isdone) {
    isWatchingVideo = false;
    nextButton->SetInteractable(true);
    watchAdButton->SetInteractable(true);
    // A video counts towards the day's whether or not it pays; counted with its answer rather than as it starts,
    // so that a game that dies meanwhile has neither the count nor the coins.
    AppService<SaveStore>().Transact([&] {
        PlayerPrefs::SetInt(keyCountAd, PlayerPrefs::GetInt(keyCountAd) + 1);
        // `coinToReward` was paid once in `Init`; paying it again makes the double.
        if (isdone) UserDataManager::UpdateUserAsset(RewardType::COIN, coinToReward, SourceCurrency::WIN_GAME);
    });
    if (!isdone) return;
    // Only the shown sum changes here, and `RunSlotX2` relies on it having been doubled.
    rewardCoin *= 2;
    AnalyticHelper::LogEvent(fmt::format("reward_ads_complete_{}", kOffer));
    _tweenWatchAds.Kill();
    watchAdButton->Object().SetActive(false);
    StartOnObject(RunSlotX2());
}

// Rewrites each visible row at twice its value, so 5 likes go from 20 to 40, and rolls the bar up
// by the second payment.
Task PopupWin::RunSlotX2() {
    if (likeObj->IsActiveSelf()) likeValue->SetText(Number(likes * kCoinsPerLike * 2));
    if (happyObj->IsActiveSelf()) happyValue->SetText(Number(happy * kCoinsPerHappy * 2));
    if (keyObj->IsActiveSelf()) keyValue->SetText(Number(keys * kCoinsPerKey * 2));
    for (const auto& [row, value] :
         {std::pair{throwTrashObj, throwTrashValue}, std::pair{missingOrderObj, missingOrderValue},
          std::pair{missingKeyObj, missingKeyValue}}) {
        if (row->IsActiveSelf()) value->SetText(Number(kCoinsPerCondition * 2));
    }
    co_await NextFrame();
    // Half of the doubled sum is the original reward, and the bar already stands at the first
    // half.
    slotBar->Increase(rewardCoin / 2, kRollTime, [this](int counted) { ShowTotal(counted); });
}

void PopupWin::OnNextButtonClick() {
    // Without this a second tap would reset the map and end the level twice. `Init` clears the
    // flag.
    if (isLeaving) return;
    isLeaving = true;
    const auto level = GamePlayController::Instance();
    MapController::Instance()->Reset();
    MapController::Instance()->Initialized();
    level->ResetStaff();
    level->OnGameEnd();
    MenuScene::Instance()->TweenComponentBack();
    // Left for the lobby before closing, to be said once the lobby's own popups are done.
    LobbyHandOff::SetOnCheckPopupToShowDone(WhileAlive(this, [this] { SayWinLine(); }));
    Close();
}

// Speaks on every third win shown: the counter is at least 1 by now, so at 3, 6, 9 and so on.
void PopupWin::SayWinLine() const {
    if (counterShowWinContent % 3 != 0) return;
    // Captures nothing, because the queue may run it after this popup has gone. The supervisor is
    // looked up only then, and with none there the line is skipped.
    const auto say = [] {
        const auto supervisor = Supervisor::Instance();
        if (!supervisor) return;
        UI_Description::Instance()->ShowContent(UI_Description::ContentDefault::DESCRIPTION_WIN, supervisor->Object(),
                                                DataConfig::POSITION_TALK, kLineSeconds, false,
                                                UI_Description::IndexTalkStaff::Supervisor, -1);
    };
    UICanvasController::Instance()->AfterQueue(say);
}

// Keeps the two balances current while the popup is open, for instance after a purchase elsewhere.
void PopupWin::OnUserDataChange(RewardType rewardType) {
    if (rewardType == RewardType::COIN) totalCoin->SetText(Number(UserDataManager::GetCoin()));
    if (rewardType == RewardType::DIAMOND) totalGem->SetText(Number(UserDataManager::GetGem()));
}

// `counted` is the bar's running sum, and `total` stays at the balance from before the reward.
// With 500 before and 120 counted, the text reads 620.
void PopupWin::ShowTotal(int counted) {
    totalCoin->SetText(Number(total + counted));
}

// Undoes what `Init` registered. Both tweens loop forever, so they have to be stopped by hand.
void PopupWin::OnDisable() {
    AbsUICanvas::OnDisable();
    RemoveListeners();
    GameDataManager::RemoveDataAssetUpdate(this, &PopupWin::OnUserDataChange);
    _tweenSunShine.Kill();
    _tweenWatchAds.Kill();
    if (const auto review = InAppReviewManager::Instance()) review->LogShowReview();
}

void PopupWin::OnDestroy() {
    AbsUICanvas::OnDestroy();
    RemoveListeners();
}

// Removes only this popup's own handlers; other listeners on the buttons stay.
void PopupWin::RemoveListeners() {
    watchAdButton->onClick.RemoveAll(this);
    nextButton->onClick.RemoveAll(this);
}

void PopupWin::OnNextDayCome(int day) {
    // Clears the day's count of videos, which `Run` compares with `amountShowAds`. A call with 0
    // keeps it.
    if (day > 0) PlayerPrefs::DeleteKey(keyCountAd);
}

}  // namespace velmora
