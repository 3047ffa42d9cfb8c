/*
 * Plays real levels and checks what the HUD shows, counts and lets the player tap. Enter() stops
 * at the start banner and Play() goes on to the running game; each test begins with one of them,
 * because hud is empty until Enter() has found it. Drive() runs a script with one step per line,
 * while Part() and Level() reach the same objects directly for what a script does not express.
 * Icons for likes and happy guests are locked at the level entered, so the tests that need them
 * call UnlockIcons() first.
 */
#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/camera/View.h"
#include "engine/core/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "game_support/GameTest.h"
#include "level/GamePlayController.h"
#include "level/TutorialLink.h"
#include "level/guests/Guest.h"
#include "level/staff/Supervisor.h"
#include "level/timers/GameTimer.h"
#include "level/timers/TimeCircle.h"
#include "level/view/MenuScene.h"
#include "screens/hud/BoosterInGame.h"
#include "screens/hud/GamePlayUI.h"
#include "screens/hud/TweenLightBulb.h"
#include "ui/widgets/MiniPool.h"

namespace velmora {
namespace {

class HudTest : public GameTest {
public:
    /// Up to the moment at which the banner drops in.
    void Enter() {
        Drive("fixture passed=0");
        // The timer sits somewhere below the HUD, so the HUD is found by climbing from it.
        hud = Level().timer->Object().GetAbove<GamePlayUI>();
        MenuScene::Instance()->PlayButtonClick();
        ASSERT_TRUE(session.WaitUntil([&] { return Part("startBar").IsActive(); }, 10));
    }

    void Play() {
        Enter();
        Drive("until gameState Play 3");
    }

    // Guests arrive some time after the level starts, so this waits for one, up to 20 seconds. It
    // throws when none comes, since a reference has no way to say so.
    Guest& FirstGuest() {
        const auto find = [] { return Level().Object().Parent()->GetBelow<Guest>(); };
        if (!session.WaitUntil(find, 20)) throw std::runtime_error("no guest came");
        return *find();
    }

    /// Likes and happy guests come with later levels.
    static void UnlockIcons() { UserDataManager::SetCurrentLevel(9); }
    static GamePlayController& Level() { return *GamePlayController::Instance(); }
    // The result of Find is dereferenced unchecked, so the path has to exist below the HUD.
    SceneObject& Part(std::string_view path) const { return *hud->Object().Find(path); }

    // Adds up the children of the five parents that effects are spawned under, so an effect counts
    // from its spawning until it is taken away, whether or not it is visible.
    size_t Effects() const {
        size_t count = 0;
        for (const char* parent :
             {"moneyTransform", "likeTransform", "happyTransform", "thanksTransform", "circlesTransform"})
            count += Part(parent).ChildCount();
        return count;
    }

    Ref<GamePlayUI> hud;
};

TEST_F(HudTest, TheBannerStartsTheLevelAndSpendsALifeAndOnlyThenCanItBePaused) {
    Enter();
    // Two seconds in, the banner still holds the level back: the tap on pause changes nothing and
    // the life is not yet taken.
    Drive("wait 2\n tap btnPause\n wait 0.2\n expect gameState Default\n expect lives 5");
    Drive(
        "until gameState Play 0.4\n expect lives 4\n tap btnPause\n expect gameState Pause\n expect layers PAUSE_MENU");
    EXPECT_FALSE(Part("startBar").IsActive());
}

TEST_F(HudTest, TheTickReplacesTheTargetAndSoundsOnce) {
    Play();
    const auto target = static_cast<float>(Level().Level().missionValue);
    // One short of the target must not bring the tick; reaching it exactly must.
    hud->SetMissionProgress(target - 1);
    EXPECT_FALSE(Part("progressTick").IsActive());
    hud->SetMissionProgress(target);
    Drive("wait 0.2\n expect sounds effects/objective_finish\n sounds");
    EXPECT_TRUE(Part("progressTick").IsActive());
    EXPECT_FALSE(Part("targetMission").IsActive());
    // Progress beyond the target still updates the number but must not sound a second time.
    hud->SetMissionProgress(999);
    Drive("wait 0.2\n expect sounds !effects/objective_finish\n expect texts 999");

    // Initialize starts the count afresh, so the target has to come back in place of the tick.
    hud->Initialize(Level().Level());
    EXPECT_FALSE(Part("progressTick").IsActive());
    EXPECT_TRUE(Part("targetMission").IsActive());
}

TEST_F(HudTest, EachHandButtonEmptiesItsOwnTray) {
    Play();
    // Two components fill one tray each, so after the right hand is tapped the left tray must
    // still show its order.
    for (int hand = 0; hand < 2; ++hand) Supervisor::Instance()->AddComponentToTray(1);
    Drive("tap rightHand");
    EXPECT_TRUE(Part("leftTrayOrderShow").IsActive());
    EXPECT_FALSE(Part("rightTrayOrderShow").IsActive());
    Drive("tap leftHand");
    EXPECT_TRUE(Supervisor::Instance()->HaveEmptyTray());
}

TEST_F(HudTest, ABoosterButtonSpendsItsStockOrOffersMoreButNotInAnOrdinaryPause) {
    Play();
    for (const auto& [button, type, offer] : {std::tuple{"btnDisco", RewardType::DISCO_HELPER, "Disco Party"},
                                              {"btnMagicWant", RewardType::MAGIC_WANT_HELPER, "Magic Wand"}}) {
        SCOPED_TRACE(button);
        const auto stock = [type = type] { return UserDataManager::GetAmountDataAsset(type); };
        const std::string tap = fmt::format("wait 1\n tap {}", button);
        EXPECT_FALSE(Part(button).IsActive());
        Part(button).Get<BoosterInGame>()->SetData(true);
        // The call takes a change and not a total: with 1 in stock it adds 2, and every pass
        // starts from 3.
        UserDataManager::UpdateUserAsset(type, 3 - stock(), SourceCurrency::WIN_GAME);

        Level().Pause(true);
        Drive(tap);
        EXPECT_EQ(stock(), 3);
        // A pause made by a tutorial lets the button work, unlike the ordinary pause just before.
        // This tap takes the stock from 3 to 2.
        AppState<TutorialLink>().isHavingTut = [] { return true; };
        Drive(tap);
        AppState<TutorialLink>().isHavingTut = nullptr;
        Level().Pause(false);
        // A double tap may spend one and no more, from 2 to 1; the next tap takes the last, and
        // the one after that opens the offer.
        Drive(fmt::format("wait 1\n doubletap {}", button));
        EXPECT_EQ(stock(), 1);
        Drive(tap);
        EXPECT_EQ(stock(), 0);
        EXPECT_TRUE(Part(button).Find("buyObj")->IsActive());
        Drive(tap);
        Drive(fmt::format("wait 0.5\n expect layers POPUP_EXCHANGE\n expect texts \"{}\"\n back", offer));
        // The popup has to be gone and the game running again before the next pass taps the other
        // button.
        Drive("until layers !POPUP_EXCHANGE 1\n wait 0.5\n expect gameState Play");
    }
}

TEST_F(HudTest, TheBoostersChosenBeforeTheLevelAreMarkedOnTheHudAndOnEveryWorkRing) {
    Play();
    const auto data = GameDataManager::Instance();
    data->UseBooster(BoosterType::SuperStation);
    data->UseBooster(BoosterType::DoubleIncome);
    // The HUD takes its marks from the boosters in use when it is initialized, so this has to
    // follow the two UseBooster calls. SuperStaff was not chosen, which leaves speedMark off.
    hud->Initialize(Level().Level());
    EXPECT_FALSE(Part("speedMark").IsActive());
    EXPECT_TRUE(Part("workMark").IsActive());
    EXPECT_TRUE(Part("coinMark").IsActive());

    TimeCircle& ring = *Level().timeCirclePool->Spawn().Get<TimeCircle>();
    ring.Initialize(5, nullptr, {}, {}, TimeCounter::CountDirection::MinToMax);
    ring.Run();
    EXPECT_TRUE(ring.boostMark->IsActive());
    data->UnUseBooster(BoosterType::SuperStation);
    // A ring looks up the booster each time it runs, so one reused from the pool must drop the
    // mark it showed before.
    ring.Run();
    EXPECT_FALSE(ring.boostMark->IsActive());

    // DoubleIncome is still in use up to here; leaving the level is what must clear its mark.
    Level().QuitGame();
    EXPECT_FALSE(Part("coinMark").IsActive());
}

TEST_F(HudTest, EffectsEndByThemselvesOrWithTheLevel) {
    Play();
    Guest& guest = FirstGuest();
    Drive("wait 4");
    UnlockIcons();
    const auto spawnAll = [&] {
        hud->Money(-2, guest);
        hud->DoubleMoney(300, 600, guest);
        hud->Like(guest, true);
        hud->OrderHappy(guest);
        hud->Happy(guest, true);
        hud->ThankYou(guest);
        hud->CircleFx({0, 0});
        hud->RocketFx();
    };
    spawnAll();
    EXPECT_EQ(Effects(), 8);
    // Doubled money shows its second number, 600. The waits add up to 2.3 seconds, by when the
    // like has flown to the mission counter but is not yet removed.
    Drive("wait 0.8\n expect texts \"+600\"\n wait 1.5");
    const Vec2 goal = Part("missionObject").WorldPosition();
    EXPECT_LT(glm::distance(Part("likeTransform").Child(0).WorldPosition(), goal), 0.01f);
    // After 3.3 seconds the thanks alone is left, and its content is already hidden.
    Drive("wait 1");
    EXPECT_EQ(Effects(), 1);
    EXPECT_FALSE(Part("thanksTransform").Child(0).Child(0).IsActive());
    EXPECT_FALSE(Part("Disco").IsActive());

    spawnAll();
    Level().QuitGame();
    EXPECT_EQ(Effects(), 0);
    EXPECT_FALSE(Part("Disco").IsActiveSelf());
    // Time runs on for longer than the effects last, so anything still animating a removed one
    // would touch it here.
    Drive("wait 4");
}

TEST_F(HudTest, LockedFeaturesShowNoIcon) {
    Play();
    Guest& guest = FirstGuest();
    hud->Like(guest, true);
    hud->OrderHappy(guest);
    hud->Happy(guest, true);
    EXPECT_EQ(Effects(), 0);
}

TEST_F(HudTest, TheHappyIconKeepsBesideItsGuestWhenTheHotelIsSeenAtAnotherScale) {
    Play();
    Drive("resize 1024x768\n wait 1");
    Guest& guest = FirstGuest();
    UnlockIcons();
    hud->OrderHappy(guest);
    // The guest belongs to the hotel and the icon to the HUD, which differ in scale, so the
    // guest's position is first converted to where the HUD sees it.
    const auto gap = [&] { return guest.happyObject->WorldPosition() - PositionSeenAs(guest.Object(), hud->Object()); };
    const Vec2 atFirst = gap();
    Drive("wait 3");
    EXPECT_LT(glm::distance(gap(), atFirst), 0.05f);
}

TEST_F(HudTest, TheThanksAndTheLikeOfAGuestGoWithItAsItWalksOffWithItsKey) {
    Play();
    Guest& guest = FirstGuest();
    Drive("wait 7\n tap checkIn\n wait 1\n tap room1");
    UnlockIcons();
    hud->ThankYou(guest);
    hud->Like(guest, false);
    // Other effects may hang under the same parent, so the one just spawned is taken as its last
    // child. The parent must not be empty.
    const auto newest = [this](std::string_view parent) -> const SceneObject& {
        return Part(parent).Child(Part(parent).ChildCount() - 1);
    };
    const SceneObject& thanks = newest("thanksTransform");
    const SceneObject& like = newest("likeTransform");
    const auto gap = [&](const SceneObject& said) {
        return said.WorldPosition() - PositionSeenAs(guest.Object(), hud->Object());
    };
    const Vec2 thanksAtFirst = gap(thanks), likeAtFirst = gap(like), from = guest.Object().WorldPosition();
    Drive("wait 1");
    // A guest that stood still would keep its gap to the bubbles without their following it, so
    // the test first makes sure that it walked.
    ASSERT_GT(glm::distance(guest.Object().WorldPosition(), from), 0.3f) << "the guest stood still";
    EXPECT_TRUE(thanks.Child(0).IsActive());
    EXPECT_LT(glm::distance(gap(thanks), thanksAtFirst), 0.05f);
    EXPECT_LT(glm::distance(gap(like), likeAtFirst), 0.05f);
}

TEST_F(HudTest, TheHappyIconAppearsWhenItsGuestIsFirstAtTheCheckOut) {
    Play();
    Guest& guest = FirstGuest();
    Drive("wait 7\n tap checkIn\n wait 1\n tap room1\n wait 3");
    UnlockIcons();
    // The guest may have been given its icon during the waits above; a second one is not wanted.
    if (!guest.happyObject) hud->OrderHappy(guest);
    // Back at level 0 the icons are locked again, and the one made before must still turn up.
    UserDataManager::SetCurrentLevel(0);
    const Ref<SceneObject> face = &guest.happyObject->Child(0);
    Drive("wait 0.1");
    EXPECT_FALSE(face->IsActive());
    // The face may be destroyed during the long wait, so the Ref is tested before it is used.
    EXPECT_TRUE(session.WaitUntil([&] { return face && face->IsActive(); }, 40));
}

// The HUD fades out as the level is left, with nothing on it to tap meanwhile, and comes back whole for the next.
TEST_F(HudTest, FadesOutAsTheLevelIsLeftAndComesBackWhole) {
    Play();
    const CanvasGroup& group = *hud->Object().Get<CanvasGroup>();
    Level().QuitGame();
    // A tenth of a second into the fade the button must already be out of reach, although the HUD
    // is still active and half visible. By 0.4 seconds it is off.
    Drive("wait 0.1\n expect targets !btnPause");
    EXPECT_TRUE(hud->Object().IsActive());
    EXPECT_GT(group.alpha, 0.1f);
    EXPECT_LT(group.alpha, 0.9f);
    Drive("wait 0.3");
    EXPECT_FALSE(hud->Object().IsActive());

    Drive("wait 1");
    MenuScene::Instance()->PlayButtonClick();
    Drive("until gameState Play 5\n expect targets btnPause");
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(HudTest, ALightBlinksAgainAfterALevelIsQuit) {
    Play();
    SceneObject& bulb = SceneObject::Create("bulb");
    const Color& color = bulb.Add<SpriteRenderer>().color;
    bulb.Add<TweenLightBulb>();
    Drive("wait 0.3");
    Level().QuitGame();
    // The level was quit in the middle of a blink. Both ends have to be reached afterwards, dark
    // and then bright, so a light stuck at either one fails.
    EXPECT_TRUE(session.WaitUntil([&] { return color.a < 0.1f; }, 3));
    EXPECT_TRUE(session.WaitUntil([&] { return color.a > 0.9f; }, 3));
}

}  // namespace
}  // namespace velmora
