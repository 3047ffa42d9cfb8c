/*
 * Follows an upgrade from its purchase through the countdown, the speed-ups, the delivery popup
 * and the reveal in the hotel. `GlobalFunction` runs the countdowns and keeps the finished items,
 * `ItemUpgradeTab` starts upgrades and shortens them by diamonds or a video, and `PopupDelivery`
 * presents what has arrived. Tiers and running upgrades live in `UserDataManager`, while the video
 * count and the seconds left are in `PlayerPrefs`. Tests either let time pass or call
 * `UpdateCountdown` with 0 seconds to finish an upgrade at once.
 */
#include "data/UserDataManager.h"
#include "engine/camera/CameraController.h"
#include "engine/camera/View.h"
#include "engine/core/Time.h"
#include "game_support/GameTest.h"
#include "level/view/MenuScene.h"
#include "screens/upgrades/GlobalFunction.h"
#include "screens/upgrades/ItemUpgradeTab.h"
#include "screens/upgrades/PopupCatalog.h"
#include "screens/upgrades/PopupDelivery.h"
#include "shell/clock/TimeManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

constexpr int kCoralRoom = 21;
constexpr int kCoffeeMachine = 2;

class UpgradeEngineTest : public GameTest {
public:
    static GlobalFunction& Engine() { return *GlobalFunction::Instance(); }
    static int Tier(int id) { return UserDataManager::GetItemTier(id); }
    static bool IsRunning(int id) { return UserDataManager::GetUpgradeInfoById(id).upgrading; }
    static void SetTier(int id, int tier) {
        UserDataManager::GetItemTier(id);
        UserDataManager::SetUpgraded(id, tier);
    }

    /// The catalogue open at the item, with its tab built.
    ItemUpgradeTab& OpenAt(int id) {
        catalog = UICanvasController::Instance()->ShowLayer<PopupCatalog>(UICanvasKey::CATALOG);
        catalog->Init(id);
        // The tab is looked up only after this second, when the catalogue has had time to build
        // it.
        Drive("wait 1");
        return *catalog->Object().GetBelow<ItemUpgradeTab>();
    }

    // The catalogue of the latest `OpenAt`. Each call replaces it, so a tab reference is taken
    // from the newest call and not carried over a fixture or a restart.
    Ref<PopupCatalog> catalog;
};

TEST_F(UpgradeEngineTest, ACountdownStepsOnceASecondFromAtOnceAndFinishesWhenItsSecondsAreUp) {
    Drive("fixture passed=5");
    std::vector<std::pair<int64_t, double>> steps;
    double finishedAt = -1;
    GlobalFunction::onCountdownTimeChange().Add(
        nullptr, [&](int, int64_t count, std::string) { steps.emplace_back(count, Time::Elapsed()); });
    GlobalFunction::onComplete().Add(nullptr, [&](int, std::string) { finishedAt = Time::Elapsed(); });
    // The item has to be marked as running before its countdown ends; for one that is not running,
    // the end of a countdown raises no tier.
    UserDataManager::SetUpgrading(kCoralRoom);
    const double start = Time::Elapsed();
    Engine().CreateCoroutineCountdown(kCoralRoom, 3, "coral_room");
    Drive("wait 3.5");

    ASSERT_EQ(steps.size(), 3u);
    for (size_t index = 0; index < steps.size(); ++index) {
        // For 3 seconds the steps report 2, 1 and 0, at 0, 1 and 2 seconds after the start. The
        // completion follows a full second after the step that reports 0.
        EXPECT_EQ(steps[index].first, 2 - static_cast<int64_t>(index));
        EXPECT_NEAR(steps[index].second - start, static_cast<double>(index), 0.05);
    }
    EXPECT_NEAR(finishedAt - start, 3, 0.05);
    EXPECT_EQ(Tier(kCoralRoom), 1);
    // The finished item stays listed with its new tier until a reveal takes it away.
    EXPECT_EQ(Engine().ItemsUpgraded(), (GlobalFunction::Finished{{kCoralRoom, 1}}));
}

TEST_F(UpgradeEngineTest, AnUpgradeFinishedMeanwhileIsNotFinishedAgainNorPastItsLastTier) {
    Drive("fixture passed=13 coins=5000 gems=50");
    ItemUpgradeTab& tab = OpenAt(kCoralRoom);
    tab.BuyUpgrade({}, false);
    ASSERT_TRUE(IsRunning(kCoralRoom));

    // It finishes while a video plays, or while the van drives after one.
    Engine().UpdateCountdown(kCoralRoom, "coral_room", 0);
    ASSERT_EQ(Tier(kCoralRoom), 1);
    // Three late arrivals for an upgrade that is already done: the reward of a video, the speed-up
    // that follows it and one more countdown step. None of them may raise the tier, start the
    // upgrade again or cost diamonds.
    tab.WatchAdSpeedUp({});
    tab.BuySpeedUp(true);
    Engine().UpdateCountdown(kCoralRoom, "coral_room", 1);
    Drive("wait 2");
    EXPECT_EQ(Tier(kCoralRoom), 1);
    EXPECT_FALSE(IsRunning(kCoralRoom));
    EXPECT_EQ(UserDataManager::GetGem(), 50);

    // Tier 3 is the coral room's last. Even with the item marked as running, a finished countdown
    // must leave it there.
    SetTier(kCoralRoom, 3);
    UserDataManager::SetUpgrading(kCoralRoom);
    Engine().UpdateCountdown(kCoralRoom, "coral_room", 0);
    EXPECT_EQ(Tier(kCoralRoom), 3);
}

TEST_F(UpgradeEngineTest, TheDiamondSpeedUpIsPricedFromTheRealTimeLeftWhateverTheStoredSeconds) {
    Drive("fixture passed=13 coins=5000 gems=50");
    SetTier(kCoralRoom, 2);
    ItemUpgradeTab& tab = OpenAt(kCoralRoom);
    tab.BuyUpgrade({}, false);
    ASSERT_EQ(UserDataManager::GetGem(), 47) << "the third tier's own 3 diamonds";
    // Long enough for the countdown to write its seconds left, under a key made of the item's id
    // and its name.
    Drive("wait 1.5");
    EXPECT_TRUE(PlayerPrefs::HasKey("21coral_room")) << "the seconds left are still written";
    // Claims that no time is left. A price taken from this value would come out far below the 8
    // diamonds of a full hour.
    PlayerPrefs::SetFloat("21coral_room", 0);
    Drive("wait 0.5");
    // Charges diamonds and finishes the upgrade on the spot: 47 - 8 leaves 39, and the tier is 3
    // without further waiting.
    tab.BuySpeedUp(false);
    EXPECT_EQ(UserDataManager::GetGem(), 39) << "an hour left costs 8";
    EXPECT_EQ(Tier(kCoralRoom), 3);
}

TEST_F(UpgradeEngineTest, AVideoHalvesALongWaitAndFinishesAShortOneAndBothCount) {
    Drive("fixture passed=13 coins=5000 gems=50");
    SetTier(kCoffeeMachine, 1);
    ItemUpgradeTab& tab = OpenAt(kCoffeeMachine);
    tab.BuyUpgrade({}, false);
    ASSERT_TRUE(IsRunning(kCoffeeMachine));

    tab.WatchAdSpeedUp({});
    Drive("wait 2");
    // A copy taken after the video, to compare the stored start with the clock.
    const Upgrade record = UserDataManager::GetUpgradeInfoById(kCoffeeMachine);
    EXPECT_TRUE(record.upgrading);
    // The machine's second tier takes 20 minutes. The video moves the stored start back rather
    // than shortening the duration, so start + 20 minutes now lies only about 10 minutes ahead.
    EXPECT_NEAR((record.upgradeTime + TimeSpan::FromMinutes(20) - TimeManager::GetNow()).TotalMinutes(), 10, 0.1);
    EXPECT_TRUE(Engine().IsCounting(kCoffeeMachine));

    // With about 10 minutes left the wait counts as short, so this video finishes the upgrade at
    // once instead of leaving 5.
    tab.WatchAdSpeedUp({});
    EXPECT_EQ(Tier(kCoffeeMachine), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(ItemUpgradeTab::keyWatchAdCount), 2);
}

TEST_F(UpgradeEngineTest, TheVideoIsOfferedFromLevelThirteenAndFiveTimesADay) {
    Drive("fixture passed=12 coins=5000");
    // The diamond button proves that the upgrade is running, so the missing video button is due to
    // the level and not to a tab without an upgrade.
    OpenAt(kCoralRoom).BuyUpgrade({}, false);
    Drive("wait 0.5\n expect targets _buttonSpeedDiamond\n expect targets !_buttonSpeedWatchAd");

    Drive("fixture passed=13 coins=5000");
    ItemUpgradeTab& tab = OpenAt(kCoralRoom);
    tab.BuyUpgrade({}, false);
    // Cuts the date down to its first 10 characters, the form in which the tab stores the day of
    // the last video.
    const auto day = [](int daysAgo) {
        return TimeManager::GetNow().Date().AddDays(-daysAgo).ToString().substr(0, 10);
    };
    PlayerPrefs::SetInt(ItemUpgradeTab::keyWatchAdCount, 5);
    PlayerPrefs::SetString(ItemUpgradeTab::keyWatchAdTime, day(0));
    // The buttons are refreshed by hand, because the test changes the stored count and day behind
    // the tab's back.
    tab.UpdateWatchAdButton();
    Drive("wait 0.5\n expect targets !_buttonSpeedWatchAd");
    PlayerPrefs::SetString(ItemUpgradeTab::keyWatchAdTime, day(2));
    tab.UpdateWatchAdButton();
    Drive("wait 0.5\n expect targets _buttonSpeedWatchAd");
    // A stored day in the past makes the refresh start the count again from 0.
    EXPECT_EQ(PlayerPrefs::GetInt(ItemUpgradeTab::keyWatchAdCount), 0);
}

// The day's videos are counted on the latest day that one was, so that setting the clock back and then right again
// opens no second day's worth.
TEST_F(UpgradeEngineTest, AVideoWatchedWithTheClockSetBackCountsForTheDayItWasReallyWatched) {
    // Leads from the start screen back into the lobby; needed after each restart before the
    // catalogue can be opened.
    constexpr std::string_view enter =
        "until targets objButtonStart\n tap objButtonStart\n until loading false\n wait 3";
    constexpr int kSkyRoom = 22;
    constexpr int kCheckInDesk = 8;
    Drive("fixture passed=13 coins=5000 gems=10");
    for (const int item : {kCoralRoom, kSkyRoom, kCheckInDesk}) SetTier(item, 2);  // Each next tier takes an hour.
    OpenAt(kCoralRoom).BuyUpgrade({}, false);
    // Four of the five videos are used up today, which leaves exactly one for the day before.
    PlayerPrefs::SetInt(ItemUpgradeTab::keyWatchAdCount, 4);
    PlayerPrefs::SetString(ItemUpgradeTab::keyWatchAdTime, TimeManager::GetNow().Date().ToString().substr(0, 10));

    Drive(fmt::format("restart -1440\n {}", enter));
    ItemUpgradeTab& back = OpenAt(kCoralRoom);
    Drive("wait 0.5\n expect targets _buttonSpeedWatchAd");
    // The fifth video. If it opened a count of its own for the earlier date, the count would be 1
    // and the button would stay.
    back.WatchAdSpeedUp({});
    Drive("wait 0.5\n expect targets !_buttonSpeedWatchAd");

    Drive(fmt::format("restart 1440\n {}", enter));
    // Another item is upgraded after each restart, so that an upgrade is sure to be running.
    // Without the check for item 22, a missing button might only mean that there is nothing to
    // speed up.
    OpenAt(kSkyRoom).BuyUpgrade({}, false);
    Drive("wait 0.5\n expect upgrading 22\n expect targets !_buttonSpeedWatchAd");
    EXPECT_EQ(PlayerPrefs::GetInt(ItemUpgradeTab::keyWatchAdCount), 5);

    // One day past the real one: -1440 + 1440 + 1440 minutes. Only now does a new count begin.
    Drive(fmt::format("restart 1440\n {}", enter));
    OpenAt(kCheckInDesk).BuyUpgrade({}, false);
    Drive("wait 0.5\n expect targets _buttonSpeedWatchAd");
}

TEST_F(UpgradeEngineTest, TheDeliveryListsWhatIsNewMarksExactlyThatAndTakesAFurtherTierInItsPlace) {
    Drive("fixture passed=5");
    // Marks item 22 as seen beforehand, so that `Init` has one entry to drop and one to keep.
    PopupDelivery::SetThisItemShowed(22, 1);
    const auto popup = UICanvasController::Instance()->ShowLayer<PopupDelivery>(UICanvasKey::POPUP_DELIVERY);
    int reveals = 0;
    popup->Init({{kCoralRoom, 1}, {22, 1}}, [&reveals] { ++reveals; });
    EXPECT_EQ(popup->Listed(), (PopupDelivery::Items{{kCoralRoom, 1}}));
    int acknowledged = 0;
    // The item is already listed at tier 1, so tier 2 replaces that entry instead of adding a
    // second parcel, and the callback runs at once.
    popup->AddItem(kCoralRoom, 2, [&acknowledged] { ++acknowledged; });
    EXPECT_EQ(popup->Listed(), (PopupDelivery::Items{{kCoralRoom, 2}}));
    EXPECT_EQ(acknowledged, 1);

    // With a single parcel there is nothing to go on to, so Okay is offered and Next is not.
    Drive("wait 3\n tap hit\n wait 2\n expect targets !_buttonNext\n tap _buttonOkay");
    EXPECT_EQ(reveals, 1);
    EXPECT_TRUE(PopupDelivery::IsThisItemShowed(kCoralRoom, 2));
    // Tier 1 was replaced before it was presented, so only the tier that the player saw is marked.
    EXPECT_FALSE(PopupDelivery::IsThisItemShowed(kCoralRoom, 1));
}

// From the lobby the popup waits in the queue, which shows it once as it is made and again when its turn comes.
TEST_F(UpgradeEngineTest, AQueuedDeliveryDropsItsParcelOnlyOnceTheVanHasOpenedItsDoor) {
    Drive("fixture passed=5");
    const auto popup =
        UICanvasController::Instance()->ShowLayerToQueueCache<PopupDelivery>(UICanvasKey::POPUP_DELIVERY);
    ASSERT_TRUE(popup);
    // The content arrives after the popup has been made but before its turn in the queue. The
    // first showing must therefore not use up the van's drive.
    popup->Init({{kCoralRoom, 1}}, {});
    const Ref<SceneObject> parcel = popup->Object().Find("parcel");
    ASSERT_TRUE(parcel);

    // The van drives in and slides its door open for 0.2 + 1.1 s before anything comes out of it.
    Drive("until layers POPUP_DELIVERY 2\n wait 1.2");
    EXPECT_FALSE(parcel->IsActiveSelf()) << "dropped while the van was still coming";
    // 1.2 + 1.5 puts this 2.7 seconds after the popup came up, well past the 1.3 that the van
    // needs.
    Drive("wait 1.5");
    EXPECT_TRUE(parcel->IsActiveSelf());
}

TEST_F(UpgradeEngineTest, TheRevealShowsTheNewItemInTheHotelAndGivesTheLobbyBackWithoutLeavingTheHotelView) {
    Drive("fixture passed=5");
    const MenuScene& scene = *MenuScene::Instance();
    // If both sizes were equal, the camera checks below would pass without any zoom.
    ASSERT_NE(scene.camOrthoSizeInHotel, scene.camOrthoSizeOutHotel);
    int ended = 0;
    GlobalFunction::OnTweenMaterialDone().Add(nullptr, [&ended] { ++ended; });
    UserDataManager::SetUpgrading(kCoralRoom);
    // Nothing here opens the delivery by hand: in the lobby the finished upgrade brings it up by
    // itself, and the taps below go through it.
    Engine().UpdateCountdown(kCoralRoom, "coral_room", 0);
    Drive("wait 3\n tap hit\n wait 2\n tap _buttonOkay\n wait 2");
    EXPECT_FALSE(UICanvasController::Instance()->IsCurrentLayer(UICanvasKey::CANVAS_MAIN_MENU))
        << "the lobby gives way";
    EXPECT_NEAR(scene.camera->GameCamera().size, scene.camOrthoSizeInHotel, 0.01f);

    Drive("wait 6");
    EXPECT_EQ(ended, 1);
    // The reveal has used up the list of finished items, so the same upgrade is not left over to
    // be presented again.
    EXPECT_TRUE(Engine().ItemsUpgraded().empty());
    EXPECT_TRUE(UICanvasController::Instance()->IsCurrentLayer(UICanvasKey::CANVAS_MAIN_MENU));
    EXPECT_NEAR(scene.camera->GameCamera().size, scene.camOrthoSizeInHotel, 0.01f) << "no way back out";
}

TEST_F(UpgradeEngineTest, TheReminderWaitsForFourLevelsThenOpensOnlyForAnAffordableStep) {
    Drive("fixture passed=3 coins=50");
    // The counter is reached through a static accessor and not through a popup, so it is set to a
    // known start before the first check.
    PopupCatalog::counterShowTime() = 0;
    const auto layers = UICanvasController::Instance();
    PopupCatalog::CheckShowCatalogAtLobby();
    EXPECT_EQ(PopupCatalog::counterShowTime(), 1);
    UserDataManager::SetCurrentLevel(4);
    PopupCatalog::CheckShowCatalogAtLobby();
    Drive("wait 1");
    EXPECT_FALSE(layers->IsLayerExisted(UICanvasKey::CATALOG)) << "50 coins buy no coral room";
    // 50 + 10 makes 60 coins, which is enough for the coral room. The level is unchanged since the
    // check that opened nothing, so the coins alone make the difference.
    UserDataManager::UpdateUserAsset(RewardType::COIN, 10, SourceCurrency::CATALOG);
    PopupCatalog::CheckShowCatalogAtLobby();
    Drive("wait 1");
    EXPECT_TRUE(layers->IsLayerExisted(UICanvasKey::CATALOG));
    // Three checks have moved the counter by two in all, so one of them left it as it was.
    EXPECT_EQ(PopupCatalog::counterShowTime(), 2);
}

}  // namespace
}  // namespace velmora
