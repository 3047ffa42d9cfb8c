#pragma once

#include "engine/assets/Asset.h"
#include "engine/async/Routine.h"
#include "lobby/hotels/MyHotelResource.h"
#include "ui/layers/AbsUICanvas.h"
#include "ui/widgets/BaseNotify.h"

namespace velmora {

class Image;
class LocalizeText;
class MyHotelScrollView;
class Text;
struct MyHotelData;
struct MyHotelRegionData;

/// The hotels of the region side by side. The one in the middle shows its name, how far the player has come towards
/// the next hotel, and its coins: tapped, it pays them when they are ready, and else takes the player there.
class UI_MyHotel : public AbsUICanvas {
public:
    /// With the hotel's id: the moment its reward is ready again.
    static constexpr std::string_view KEY_COUNTDOWN_MY_HOTEL = "KEY_COUNTDOWN_MY_HOTEL_{0}";

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateEachSecond() override;

    /// Some open hotel of the region has its coins ready.
    static bool CheckIfAnyHotelHaveReward();
    static bool IsPackCounting(int id);
    static bool IsThisHotelUnlocked(int id);
    /// The countdown of the hotel in the middle has run out; its key is gone then.
    bool CheckIfCountDone();
    Sprite GetAvatarHotel(int id, bool isCouting, bool isUnlocked) const;
    bool IsHaveImage(int id) const;

    void OnScrollChangeIndex(int index);
    void OnStartDrag();
    void OnEndDrag();
    /// A tap on the hotel in the middle.
    void OnClickRewardIndex();
    void OnClickButtonNext();
    void OnClickButtonPrev();

    /// For the tutorial.
    void FakeMoveToIndex(int index);
    void FakeClickNext();
    Vec2 GetPositionButtonNext() const;

    int CurrentIndex() const { return currentIndex; }

private:
    void OnClickInfoLevel();
    void OnClickNextRegion();
    Task ShowTalk();
    void ShowRewardAmount();

    Asset<MyHotelResource> myHotelResource;
    Ref<Text> txtReward;
    Ref<SceneObject> objPanelReward, objPanelTalk;
    /// The coin beside the amount, hidden while the time is shown.
    Ref<SceneObject> objRewardCoin;
    Ref<LocalizeText> txtHotelName, txtProgress;
    Ref<MyHotelScrollView> scrollView;
    Ref<Button> btnNextRegion, btnInforLevel, btnNext, btnPrev;
    /// Takes the taps that fall beside the hotels, but none while the carousel is dragged.
    OptionalRef<Image> interactPanel;

    const MyHotelData* currentHotel = nullptr;
    int currentIndex = 0;
    RoutineHandle coShowTalk;
    const MyHotelRegionData* currentRegion = nullptr;

    BOOST_DESCRIBE_CLASS(UI_MyHotel, (AbsUICanvas), (), (),
                         (myHotelResource, txtReward, objPanelReward, objPanelTalk, objRewardCoin, txtHotelName,
                          txtProgress, scrollView, btnNextRegion, btnInforLevel, btnNext, btnPrev, interactPanel))
};

/// The lobby's hotel button, with a badge while a hotel's coins are ready.
class MyHotelButton : public BaseNotify {
public:
    bool IsActiveNotify() override { return UI_MyHotel::CheckIfAnyHotelHaveReward(); }

private:
    BOOST_DESCRIBE_CLASS(MyHotelButton, (BaseNotify), (), (), ())
};

}  // namespace velmora
