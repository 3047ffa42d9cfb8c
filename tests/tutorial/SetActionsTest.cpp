#include <fmt/format.h>
#include <functional>

#include "data/UserDataManager.h"
#include "drive/Sight.h"
#include "engine/camera/CameraController.h"
#include "engine/camera/View.h"
#include "engine/core/Time.h"
#include "engine/input/Raycaster.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "level/map/MapController.h"
#include "level/spots/CheckInLocation.h"
#include "level/spots/Room.h"
#include "level/staff/Supervisor.h"
#include "level/stations/AutoMachine.h"
#include "level/stations/ManualMachineForSupervisor.h"
#include "level/view/MenuScene.h"
#include "lobby/chests/ChapterChestController.h"
#include "lobby/season/UI_HotSeasonIntroNTree.h"
#include "screens/results/UI_Lose.h"
#include "screens/results/UI_Pause.h"
#include "screens/upgrades/PopupCatalog.h"
#include "screens/upgrades/UpgradeItem.h"
#include "shell/preferences/PlayerPrefs.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTest.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"
#include "ui/bubbles/UI_Description.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

constexpr int kId = 950;
constexpr std::string_view kLevel = "fixture\nplay\nuntil gameState Play 10";
constexpr std::string_view kLobby = "fixture";
/// The first level with the coffee machine.
constexpr std::string_view kCoffeeLevel = "fixture passed=2\nplay\nuntil gameState Play 10";

/// One step: the actions given, then a wait for a tap on the panel, which keeps the tutorial running.
std::string Tutorial(std::string_view actions, TutPositionShow place) {
    return fmt::format(R"({{"listTutorialController": [{{"id": {}, "showTutAt": "{}", "levelShow": {}, "listStep": [
        {{"contentShow": "tut_skip", "listAction": [{}, "TutorialActionWaitForTutCanvasClick"]}}]}}]}})",
                       kId, place == TutPositionShow::INGAME ? "INGAME" : "LOBBY", UserDataManager::GetCurrentLevel(),
                       actions);
}

class SetActionsTest : public TutorialTest {
public:
    void Run(std::string_view actions, TutPositionShow place) {
        SetTutorials(Tutorial(actions, place));
        Request(place);
    }

    /// Skips the running tutorial, and lets it start again.
    void Again() {
        Manager().OnSkipTut();
        PlayerPrefs::DeleteKey(TutorialManager::DoneKey(kId));
    }

    SceneObject& OverlayPart(std::string_view name) const {
        SceneObject* part = Overlay().Object().Find(name);
        if (!part) throw std::runtime_error("the overlay has no " + std::string(name));
        return *part;
    }

    static MapController& Map() { return *MapController::Instance(); }
    static AutoMachine& CoffeeMachine() { return *Map().GetAutoMachine(); }

    PopupCatalog& OpenCatalog() {
        const Ref<PopupCatalog> catalog = UICanvasController::Instance()->ShowLayer<PopupCatalog>(UICanvasKey::CATALOG);
        catalog->Init(0);
        if (!session.WaitUntil([&] { return catalog->IsBuilt(); }, 5)) throw std::runtime_error("no catalogue");
        return *catalog;
    }

    /// Where a text is drawn, in window pixels.
    static Vec2 SeenAt(std::string_view text) {
        for (const SeenText& seen : SeenTexts()) {
            if (seen.text == text) return seen.rect.Center();
        }
        throw std::runtime_error("nowhere to be seen: " + std::string(text));
    }

    static bool IsSeen(std::string_view text) {
        return std::ranges::any_of(SeenTexts(), [&](const SeenText& seen) { return seen.text == text; });
    }

    /// What a case notes before its action, to compare with after.
    int count = 0;
    std::string action;
};

struct Case {
    const char* name;
    TutPositionShow place;
    /// In place of the first level or the lobby of a new hotel.
    std::string_view fixture;
    std::string action;
    std::function<void(SetActionsTest&)> before;
    std::function<void(SetActionsTest&)> after;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<Case>& Cases() {
    using enum TutPositionShow;
    static const std::vector<Case> cases{
        {"LightensTheOverlay",
         INGAME,
         {},
         R"({"TutorialActionEnableDarkColorTut": {"isEnableDarkColor": false}})",
         {},
         [](SetActionsTest& t) {
             const Color panel = t.OverlayPart("imgPanel").Get<Image>()->color;
             EXPECT_LT(panel.a, 0.1f) << "the hotel shows through the panel";
         }},
        {"DarkensTheOverlayAgain",
         INGAME,
         {},
         R"({"TutorialActionEnableDarkColorTut": {"isEnableDarkColor": false}},
            {"TutorialActionEnableDarkColorTut": {"isEnableDarkColor": true}})",
         {},
         [](SetActionsTest& t) {
             t.Frames();
             EXPECT_GT(t.OverlayPart("imgPanel").Get<Image>()->color.a, 0.5f);
         }},
        {"LetsTapsThroughTheOverlay",
         INGAME,
         {},
         R"({"TutorialActionStateRaycastTutorial": {"isActiveRaycast": false}})",
         {},
         [](SetActionsTest& t) {
             EXPECT_FALSE(t.Overlay().graphicRaycaster->IsEnabled());
             EXPECT_FALSE(FindTarget("imgPanel")) << "the panel takes no tap";
         }},
        {"ShowsTheSkipButton",
         INGAME,
         {},
         R"("TutorialActionShowSkipButton")",
         {},
         [](SetActionsTest& t) {
             EXPECT_TRUE(t.OverlayPart("btnSkip").IsActive());
             EXPECT_TRUE(FindTarget("btnSkip"));
         }},
        {"ShowsTheTutorialLabel",
         INGAME,
         {},
         R"({"TutorialStateInTutorialText": {"isShow": true}})",
         {},
         [](SetActionsTest& t) {
             EXPECT_TRUE(t.OverlayPart("objInTutorial").IsActive());
             EXPECT_TRUE(SetActionsTest::IsSeen("Tutorial"));
         }},
        {"SetsTheTimeScale",
         INGAME,
         {},
         R"({"TutorialActionSetTimeScale": {"timeScaleValue": 0.5}})",
         {},
         [](SetActionsTest&) { EXPECT_EQ(Time::Scale(), 0.5f); }},
        {"TakesTheQuitButtonsAway",
         INGAME,
         {},
         R"({"TutorialActionSetStateQuitPauseMenu": {"isEnableQuitButton": false}})",
         {},
         [](SetActionsTest&) {
             EXPECT_FALSE(UI_Pause::isEnableQuitButton());
             EXPECT_TRUE(UI_Lose::isDisableQuitAndUpgradeButton());
         }},
        {"HoldsTheCoffeeMachinesRing", INGAME, kCoffeeLevel,
         R"({"TutorialActionSetStateCooldownCoffeMachine": {"isAllowCooldown": true}})",
         [](SetActionsTest& t) {
             // The machine starts on its first product with the level.
             t.count = SetActionsTest::CoffeeMachine().GetAmountDrink();
         },
         [](SetActionsTest& t) {
             t.Drive("wait 8");
             EXPECT_EQ(SetActionsTest::CoffeeMachine().GetAmountDrink(), t.count) << "the shelf fills no further";
         }},
        {"MakesEveryEmptyRoomDirty",
         INGAME,
         {},
         R"("TutorialActionSetDirtyAllRoom")",
         [](SetActionsTest& t) {
             t.count = static_cast<int>(SetActionsTest::Map().GetEmptyRoom().size());
             ASSERT_GT(t.count, 0);
         },
         [](SetActionsTest& t) {
             EXPECT_THAT(SetActionsTest::Map().GetEmptyRoom(), testing::IsEmpty());
             EXPECT_EQ(SetActionsTest::Map().GetDirtyRoom().size(), static_cast<size_t>(t.count));
         }},
        {"RepaysABooster",
         LOBBY,
         {},
         R"({"TutorialActionRepayBooster": {"typeRepay": "MAGIC_WANT_HELPER"}})",
         [](SetActionsTest& t) { t.count = UserDataManager::GetAmountDataAsset(RewardType::MAGIC_WANT_HELPER); },
         [](SetActionsTest& t) {
             EXPECT_EQ(UserDataManager::GetAmountDataAsset(RewardType::MAGIC_WANT_HELPER), t.count + 1);
         }},
        {"HoldsTheChestsBack",
         LOBBY,
         {},
         R"({"TutorialActionSetAllowOpenBoxState": {"isAllowOpenBox": false}})",
         {},
         [](SetActionsTest&) { EXPECT_FALSE(ChapterChestController::isAllowOpenBox()); }},
        {"ChoosesAndUnlocksACatalogueRow",
         LOBBY,
         {},
         R"({"TutorialActionPointToUpgradeTab": {"idToPoint": ID, "isSetUnlocked": true}})",
         [](SetActionsTest& t) {
             PopupCatalog& catalog = t.OpenCatalog();
             const auto locked = std::ranges::find_if(catalog.Rows(), [](const auto& row) { return row->isLocked; });
             ASSERT_NE(locked, catalog.Rows().end()) << "a new hotel has items still to unlock";
             t.count = (*locked)->Data().id;
         },
         [](SetActionsTest& t) {
             const UpgradeItem& row = *UICanvasController::Instance()->GetLayer<PopupCatalog>()->GetItemId(t.count);
             EXPECT_FALSE(row.isLocked);
             EXPECT_TRUE(row.GetToggle().IsOn());
         }},
        {"ZoomsIntoTheHotel",
         LOBBY,
         {},
         R"({"TutorialActionZoomCamera": {"isZoomIn": true}})",
         {},
         [](SetActionsTest& t) {
             const MenuScene& scene = *MenuScene::Instance();
             ASSERT_NE(scene.camOrthoSizeInHotel, scene.camOrthoSizeOutHotel);
             t.Drive("wait 1.5");
             EXPECT_NEAR(scene.camera->GameCamera().size, scene.camOrthoSizeInHotel, 0.01f);
         }},
        {"ZoomsBackOutOfTheHotel",
         INGAME,
         {},
         R"({"TutorialActionZoomCamera": {"isZoomIn": false}})",
         {},
         [](SetActionsTest& t) {
             const MenuScene& scene = *MenuScene::Instance();
             t.Drive("wait 1.5");
             EXPECT_NEAR(scene.camera->GameCamera().size, scene.camOrthoSizeOutHotel, 0.01f);
         }},
        {"HidesTheManualMachine",
         INGAME,
         {},
         R"({"TutorialSetStateBurgerMachine": {"enableState": false}})",
         {},
         [](SetActionsTest&) {
             const auto* machine = Scenes::FindFirst<ManualMachineForSupervisor>(Search::All);
             EXPECT_FALSE(machine->Object().IsActiveSelf());
         }},
        {"ShowsALockedManualMachine",
         INGAME,
         {},
         R"({"TutorialSetStateBurgerMachine": {"enableState": true}})",
         [](SetActionsTest&) {
             const auto* machine = Scenes::FindFirst<ManualMachineForSupervisor>(Search::All);
             ASSERT_FALSE(machine->Object().IsActiveSelf()) << "locked in a new hotel";
         },
         [](SetActionsTest&) {
             EXPECT_TRUE(Scenes::FindFirst<ManualMachineForSupervisor>(Search::All)->Object().IsActiveSelf());
         }},
        {"MarksTheTutorialDoneAtOnce",
         INGAME,
         {},
         R"("TutorialActionMarkThisTutDoneFromHere")",
         {},
         [](SetActionsTest& t) {
             EXPECT_EQ(t.Running(), kId);
             EXPECT_TRUE(t.Manager().IsThisTutDone(kId));
         }},
    };
    return cases;
}

class SetActionTable : public SetActionsTest, public testing::WithParamInterface<Case> {};

TEST_P(SetActionTable, ChangesWhatItSaysInOneFrame) {
    const Case& c = GetParam();
    Drive(!c.fixture.empty() ? c.fixture : c.place == TutPositionShow::INGAME ? kLevel : kLobby);
    if (c.before) c.before(*this);
    if (HasFatalFailure()) return;
    std::string actions = c.action;
    if (const size_t at = actions.find("ID"); at != std::string::npos) actions.replace(at, 2, std::to_string(count));
    Run(actions, c.place);
    ASSERT_EQ(Running(), kId);
    c.after(*this);
}

INSTANTIATE_TEST_SUITE_P(Set, SetActionTable, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(SetActionsTest, TheStaffSayTheirLinesWhereTheyStand) {
    Drive(kLevel);
    const std::string line = "You can watch more ads on the next day";
    for (const bool isOlivia : {true, false}) {
        Again();
        Run(fmt::format(R"({{"TutorialActionShowDescriptionStaff": {{"contentShow": "video_lobby_tomorrow",
                                                                      "isOlivia": {}}}}})",
                        isOlivia),
            TutPositionShow::INGAME);
        Drive("wait 0.5");
        const Vec2 desk = View::World().WorldToScreen(
            Map().GetCheckLocation(MapController::CheckingLocation::CheckIn)->Object().WorldPosition());
        const Vec2 supervisor = View::World().WorldToScreen(Supervisor::Instance()->Object().WorldPosition());
        const Vec2 bubble = SeenAt(line);
        EXPECT_EQ(glm::distance(bubble, desk) < glm::distance(bubble, supervisor), isOlivia) << isOlivia;
        Drive("wait 4");
        EXPECT_FALSE(IsSeen(line)) << "the line is said for four seconds";
    }

    Again();
    Run(R"({"TutorialActionShowDescriptionStaff": {"contentShow": ""}})", TutPositionShow::INGAME);
    EXPECT_FALSE(UI_Description::Instance()->IsShowingContent()) << "an empty line says nothing";
}

TEST_F(SetActionsTest, TheSeasonsTreeScrollsBackToItsStartWhenItIsOpen) {
    Drive(kLobby);
    Run(R"("TutorialActionHotSeasonTreeShowOff")", TutPositionShow::LOBBY);
    EXPECT_EQ(Manager().currentTutorial->currentStep->indexAction, 1) << "nothing to scroll, and no harm";

    Again();
    UI_HotSeasonIntroNTree::isEnableIntro() = true;
    Drive("open HOT_SEASON_INTRO_N_TREE\ntap btnOk\nwait 1.5");
    auto& tree = *UICanvasController::Instance()->GetLayer<UI_HotSeasonIntroNTree>();
    const ScrollView& scroll = *tree.Object().GetBelow<ScrollView>();
    ASSERT_NEAR(scroll.NormalizedPosition().x, 1, 0.01f) << "the tree opens at its far end";
    Run(R"("TutorialActionHotSeasonTreeShowOff")", TutPositionShow::LOBBY);
    Drive("wait 0.6");
    EXPECT_NEAR(scroll.NormalizedPosition().x, 0, 0.01f);
}

// Only the first talk fades the dark panel in: one that follows comes in over it, without the screen blinking bright.
TEST_F(SetActionsTest, ATalkThatFollowsAnotherComesInOverTheDarkPanel) {
    Drive(kLobby);
    const std::string talk = R"({"contentShow": "tut_skip",
                                  "listAction": ["TutorialActionShowDataStep", "TutorialActionWaitForTutCanvasClick"]})";
    SetTutorials(fmt::format(R"({{"listTutorialController": [{{"id": {}, "showTutAt": "LOBBY", "levelShow": {},
                                  "listStep": [{}, {}]}}]}})",
                             kId, UserDataManager::GetCurrentLevel(), talk, talk));
    Request(TutPositionShow::LOBBY);
    const auto alpha = [this](std::string_view part) { return OverlayPart(part).Get<CanvasGroup>()->alpha; };
    Frames(2);
    EXPECT_LT(alpha("contentPanel"), 1) << "the first talk fades the panel in";
    Drive("wait 0.5\ntap imgPanel");
    Frames(2);
    ASSERT_EQ(StepIndex(), 1);
    EXPECT_EQ(alpha("contentPanel"), 1);
    EXPECT_LT(alpha("contentPanel/talk"), 1) << "the next talk comes in";
    Drive("wait 0.5");
    EXPECT_EQ(alpha("contentPanel/talk"), 1);
}

TEST_F(SetActionsTest, ARowForTheCatalogueNeedsTheCatalogueOpen) {
    Drive(kLobby);
    expectedErrors = 1;
    Run(R"({"TutorialActionPointToUpgradeTab": {"idToPoint": 1}})", TutPositionShow::LOBBY);
    Frames();
    EXPECT_EQ(Running(), -1) << "the tutorial ends, and the lobby can be used";
}

/// What tutorials switch off comes back when the player skips them, in a level and in the lobby alike.
class SetActionRelease : public SetActionsTest, public testing::WithParamInterface<TutPositionShow> {};

TEST_P(SetActionRelease, SkippingGivesBackAllThatTheTutorialSwitchedOff) {
    const bool inLevel = GetParam() == TutPositionShow::INGAME;
    Drive(inLevel ? kCoffeeLevel : kLobby);
    Run(R"({"TutorialActionSetAllowOpenBoxState": {"isAllowOpenBox": false}},
           {"TutorialActionSetStateQuitPauseMenu": {"isEnableQuitButton": false}},
           {"TutorialActionSetStateCooldownCoffeMachine": {"isAllowCooldown": true}},
           {"TutorialActionStateRaycastTutorial": {"isActiveRaycast": false}},
           {"TutorialActionSetTimeScale": {"timeScaleValue": 0.25}})",
        GetParam());
    Frames(5);
    ASSERT_EQ(Time::Scale(), 0.25f);
    ASSERT_FALSE(ChapterChestController::isAllowOpenBox());

    Manager().OnSkipTut();
    EXPECT_EQ(Running(), -1);
    EXPECT_TRUE(ChapterChestController::isAllowOpenBox());
    EXPECT_TRUE(UI_Pause::isEnableQuitButton());
    EXPECT_FALSE(UI_Lose::isDisableQuitAndUpgradeButton());
    EXPECT_TRUE(Overlay().graphicRaycaster->IsEnabled());
    EXPECT_EQ(Time::Scale(), 1);
    if (inLevel) {
        EXPECT_TRUE(session.WaitUntil([] { return !CoffeeMachine().isEmpty(); }, 8))
            << "the coffee machine makes its products again";
    }

    // The next tutorial finds the overlay taking taps again.
    Again();
    Run(R"("TutorialActionShowDataStep")", GetParam());
    Drive("wait 0.05\ntap imgPanel\nwait 0.1");
    EXPECT_EQ(Running(), -1);
}

INSTANTIATE_TEST_SUITE_P(Set, SetActionRelease, testing::Values(TutPositionShow::INGAME, TutPositionShow::LOBBY),
                         [](const testing::TestParamInfo<TutPositionShow>& info) {
                             return info.param == TutPositionShow::INGAME ? "InALevel" : "InTheLobby";
                         });

}  // namespace
}  // namespace velmora
