#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/tween/Tween.h"
#include "lobby/daily/DailyGiftData.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Image;
class LocalizeText;
class UI_DailyGift;

/// One day's card of the login gift: its name, its picture, its rewards, and the tick once taken.
class DailyGiftElement : public Component {
public:
    void Init(UI_DailyGift& owner);
    /// `day` is the card's number, from 1.
    void SetBaseData(int day, Sprite avatar, const DailyGiftData& data, const DailyResource& resource);
    /// Taken before; today's card; today's gift is already taken.
    void SetStateDailyGift(bool isReceived, bool isTodayGift, bool isReceivedToDay);

    bool IsMarked() const;
    bool IsPulsing() const { return tweenBeChoose.IsActive(); }

private:
    Ref<LocalizeText> txtDayText;
    Ref<Image> imgAvatar, imgBG;
    Ref<SceneObject> transfReward, objMark;
    /// Lit behind today's card.
    OptionalRef<SceneObject> objToday;
    Tween tweenBeChoose;
    UI_DailyGift* controller = nullptr;

    BOOST_DESCRIBE_CLASS(DailyGiftElement, (Component), (), (),
                         (txtDayText, imgAvatar, imgBG, transfReward, objMark, objToday))
};

/// The login gift: five days of coins and diamonds, one a day while the player comes back every day, doubled for a
/// video when the remote switch allows it. A day missed starts it again at the first.
class UI_DailyGift : public AbsUICanvas {
public:
    static constexpr std::string_view KEY_DAILY_SAVE_DAY_INDEX = "KEY_DAILY_SAVE_DAY_INDEX";
    static constexpr std::string_view KEY_DAILY_STILL_HAVE_DAY_STREAK = "KEY_DAILY_STILL_HAVE_DAY_STREAK";
    static constexpr std::string_view KEY_DAILY_RECEIVED_GIFT_TODAY = "KEY_DAILY_RECEIVED_GIFT_TODAY";
    static constexpr int kDays = 5;

    /// Also true while a tutorial runs and in the first seven levels of the first hotel: nothing is offered then.
    static bool IsReceivedGiftToday();
    /// A day-change handler; `day` is the whole days since the last start.
    static void SetDayAfterLastTimePlay(int day);
    /// The next day to take, from 0; it is stored at most 4.
    static int _dayDailyGift();
    static void _dayDailyGift(int value);

    void StartLayer() override;
    void ShowLayer() override;

    void UpdateState();
    void UpdateStateButtonWatchAds();
    void OnClickClaim();
    void OnClickClaimDouble();
    void OnDoneWatchVideo(bool isDone);

    const std::vector<Ref<DailyGiftElement>>& Cards() const { return listDailyGift; }

private:
    void OnDisable() override;
    void FlyFrom(const SceneObject& card, RewardType type) const;

    Asset<DailyResource> dailyResource;
    std::vector<Asset<DailyGiftData>> listDataDay;
    std::vector<Ref<DailyGiftElement>> listDailyGift;
    Ref<Button> btnClaim, btnClaim2x;
    int amountFactor = 1;
    Tween _tweenDaily;
    bool isClaimed = false;

    BOOST_DESCRIBE_CLASS(UI_DailyGift, (AbsUICanvas), (), (),
                         (dailyResource, listDataDay, listDailyGift, btnClaim, btnClaim2x))
};

}  // namespace velmora
