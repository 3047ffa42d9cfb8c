#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Tween.h"
#include "lobby/daily/DailyGiftData.h"
#include "platform/DateTime.h"
#include "screens/popups/ExchangeData.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Image;
class LocalizeText;
class ScrollView;
class Text;

/// One step of the video streak: its number, its reward, and a tick and a filled track once watched.
class WatchAdsStreakElement : public Component {
public:
    static constexpr float kDoneWidth = 160;

    void SetIndex(int index);
    void SetValue(Sprite sprShow, int value);
    void SetStateComplete(bool isComplete, const ColorEffect& greyScale, bool isAnimation);
    void SetHighLightState(bool isHighLight);

private:
    Ref<Text> txtRewardValue, txtIndex;
    Ref<Image> imgReward, imgBG;
    Ref<SceneObject> transfObject, objHighLight, objTick;
    Tween grow;

    BOOST_DESCRIBE_CLASS(WatchAdsStreakElement, (Component), (), (),
                         (txtRewardValue, txtIndex, imgReward, imgBG, transfObject, objHighLight, objTick))
};

/// The lobby's row of videos: each watched one pays its step's reward, with a pause of three minutes after every
/// fifth. Once all are watched, it hands over to the single video for diamonds. It starts again each day.
class UI_WatchVideoLobbyStreak : public AbsUICanvas {
public:
    static constexpr std::string_view KEY_SAVE_CURRENT_INDEX = "WATCH_VIDEO_STREAT_KEY_SAVE_CURRENT_INDEX";
    static constexpr std::string_view KEY_SAVE_TIME_COOLDOWN = "WATCH_VIDEO_STREAT_KEY_SAVE_TIME_COOLDOWN";
    static constexpr int kCooldownEvery = 5;
    static constexpr double kCooldownMinutes = 3;
    /// Language ids of the popup's line and of its button in each state.
    static constexpr std::string_view contentNormal = "video_streak_normal";
    static constexpr std::string_view contentCooldown = "video_streak_cooldown";
    static constexpr std::string_view contentOutOfReward = "video_streak_out";
    static constexpr std::string_view contentButtonNormal = "video_streak_watch";
    static constexpr std::string_view contentButtonCooldown = "video_streak_after";
    static constexpr std::string_view contentButtonOutOfReward = "video_streak_another";

    /// A day-change handler: another day starts the row again.
    static void OnDayChange(int dayRange);

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateEachSecond() override;
    void Reload();

    int StepCount() const { return static_cast<int>(allElement.size()); }

private:
    void OnClickWatchAds();
    void OnWatchAdsDone(bool isDone);
    void OpenOldWatchAds();
    float ScrollShare(int index) const;

    std::vector<Ref<WatchAdsStreakElement>> allElement;
    Ref<LocalizeText> txtRemainTime, txtContentShow, txtContentButton, txtContentButtonWatchAds;
    Ref<Button> btnWatchAds;
    Asset<DailyGiftData> dataReward;
    Asset<ExchangeResource> dataResources;
    Ref<ScrollView> _scrollRect;
    Ref<SceneObject> objWatchVideo, objOnlyContent;
    ColorEffect greyscaleMat{.greyscale = true};
    Tween _tweenButtonWatchAds, scroll;
    DateTime tomorrowTime;

    BOOST_DESCRIBE_CLASS(UI_WatchVideoLobbyStreak, (AbsUICanvas), (), (),
                         (allElement, txtRemainTime, txtContentShow, txtContentButton, txtContentButtonWatchAds,
                          btnWatchAds, dataReward, dataResources, _scrollRect, objWatchVideo, objOnlyContent))
};

}  // namespace velmora
