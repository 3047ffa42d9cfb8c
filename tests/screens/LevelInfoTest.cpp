/*
 * Opens the popup shown before a level and checks which boosters it ticks, spends, sells or keeps
 * locked. Open() shows the layer and hooks up two counters that run on over several openings, so a
 * test compares totals at its end. Stock() reads the amount in memory and IsChosen() whether the
 * level will use the booster; ticking changes neither, Play settles both. One test goes through
 * the lobby's own button instead, because it needs a level that really starts.
 */
#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "data/lives/LivesManager.h"
#include "data/save/IoHelper.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "game_support/GameTest.h"
#include "screens/hud/UI_PopupLevelInfor.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

/// At the first level with a booster: speed is unlocked, the other two are not.
class LevelInfoTest : public GameTest {
public:
    void SetUp() override { Drive("fixture passed=8"); }

    static int Stock() { return UserDataManager::GetBoosterData(BoosterType::SuperStaff).count; }
    // UpdateBoosterData takes a change, so the difference is passed: with 5 in stock, a count of 2
    // gives -3.
    static void SetStock(int count) { UserDataManager::UpdateBoosterData(BoosterType::SuperStaff, count - Stock(), 0); }
    static bool IsChosen() { return GameDataManager::Instance()->IsBoosterUsing(BoosterType::SuperStaff); }

    void Open() {
        Drive("wait 0.5");
        popup = UICanvasController::Instance()->ShowLayer<UI_PopupLevelInfor>(UICanvasKey::LEVEL_INFOR);
        // Init and the actions belong to each opening, which is why the tests come back through
        // here rather than showing the layer again themselves.
        popup->Init();
        popup->SetAction([this] { ++plays; }, [this] { ++exits; });
        Drive("wait 0.5");
    }

    bool Shows(std::string_view path) const { return popup->Object().Find(path)->IsActive(); }

    Ref<UI_PopupLevelInfor> popup;
    int plays = 0, exits = 0;
};

TEST_F(LevelInfoTest, PlaySpendsATickedBoosterOnceAndTheNextOpeningStartsUnticked) {
    SetStock(2);
    Open();
    Drive("expect texts \"Level 9\"\n tap speedBooster\n tap gContentAll/btnPlay");
    // This second press comes while the popup is closing and must count for nothing: the stock
    // goes from 2 to 1, not to 0, and plays stays at 1.
    popup->OnPlayButtonClick();
    EXPECT_EQ(Stock(), 1);
    EXPECT_TRUE(IsChosen());
    EXPECT_EQ(plays, 1);

    Open();
    // Nothing is ticked this time, so Play must leave the stock at 1 and also take back the choice
    // made for the level before.
    Drive("tap gContentAll/btnPlay");
    EXPECT_EQ(Stock(), 1);
    EXPECT_FALSE(IsChosen());
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(exits, 0);
}

// Play lowers the stock at once, and it reaches the save with the life that the start banner takes, so that no game
// that dies between the two keeps one of them; with endless lives, which take none, all the same.
TEST_F(LevelInfoTest, TheBoostersOfPlayAreStoredAsTheLevelStartsEvenWhenLivesAreEndless) {
    // Reads the count from the save and not from memory, and gives 0 when the booster has no
    // entry. A save must exist, which the LocalSave below sees to.
    const auto stored = [] {
        const std::optional<UserAsset> asset = IoHelper::LoadUserAsset();
        const auto found = std::ranges::find(asset->boosters, BoosterType::SuperStaff, &Booster::type);
        return found == asset->boosters.end() ? 0 : found->count;
    };
    LivesManager::Instance()->GiveInifinite(60);
    SetStock(2);
    UserDataManager::LocalSave();
    Drive("tap btnPlay\n until layers LEVEL_INFOR 1\n wait 0.5\n tap speedBooster\n tap gContentAll/btnPlay\n wait 1");
    EXPECT_EQ(Stock(), 1);
    // Between Play and the start of the level, memory says 1 and the save still says 2.
    EXPECT_EQ(stored(), 2);
    Drive("until gameState Play 10");
    EXPECT_EQ(stored(), 1);
}

TEST_F(LevelInfoTest, EveryOpeningShowsTheBoosterPageAndClosingSpendsNothingAndRunsTheExit) {
    SetStock(1);
    // Closing by the button is tried twice in a row to show that a reopened popup works like a
    // first one; the third time the back key does it.
    for (const char* close : {"tap btnClose", "tap btnClose", "back"}) {
        Open();
        Drive("tap _info\n wait 0.5\n expect layers BOOSTER_INFO\n expect texts \"Magic Wand\"\n back");
        // Each round ticks the booster before closing, so the stock of 1 at the end shows that a
        // tick alone costs nothing.
        Drive("until layers !BOOSTER_INFO 1\n wait 0.5\n tap speedBooster");
        EXPECT_TRUE(Shows("speedBooster/_tickObj"));
        Drive(close);
        Drive("until layers !LEVEL_INFOR 1");
    }
    EXPECT_EQ(exits, 3);
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(Stock(), 1);
}

TEST_F(LevelInfoTest, AnEmptyBoosterIsTickedOnlyByBuyingIt) {
    SetStock(0);
    Open();
    // With none in stock a tap offers an exchange instead of a tick, and declining it must leave
    // the buy mark in place.
    Drive("tap speedBooster\n wait 0.5\n expect layers POPUP_EXCHANGE\n tap baseButtonClose\n wait 0.5");
    EXPECT_FALSE(Shows("speedBooster/_tickObj"));
    EXPECT_TRUE(Shows("speedBooster/_buyObj"));
    Drive("tap gContentAll/btnPlay");
    EXPECT_EQ(Stock(), 0);
    EXPECT_FALSE(IsChosen());

    UserDataManager::UpdateUserAsset(RewardType::DIAMOND, 100, SourceCurrency::SHOP);
    Open();
    Drive("tap speedBooster\n wait 0.5\n tap btnOnExchange\n wait 0.5\n expect gameState Default");
    EXPECT_TRUE(Shows("speedBooster/_tickObj"));
    Drive("tap gContentAll/btnPlay");
    // The exchange ticks the booster without another tap. It gives three, and Play spends one of
    // them, which leaves 2.
    EXPECT_EQ(Stock(), 2);
    EXPECT_TRUE(IsChosen());
}

TEST_F(LevelInfoTest, ALockedBoosterShowsOnlyItsLockWhateverItsStock) {
    Open();
    // Owning one makes no difference to a locked booster: it cannot be tapped and its amount stays
    // hidden.
    UserDataManager::UpdateUserAsset(RewardType::WORK_BOOSTER, 1, SourceCurrency::WIN_GAME);
    Drive("expect targets !workBooster");
    EXPECT_TRUE(Shows("workBooster/lockImg"));
    EXPECT_FALSE(Shows("workBooster/_amountText"));
    EXPECT_FALSE(Shows("coinBooster/_buyObj"));

    // Each booster has a colour of its own, which would still tell the locked ones apart in grey.
    const auto tile = [this](std::string_view name) { return popup->Object().Find(name)->Get<Image>()->ShownSprite(); };
    EXPECT_EQ(tile("workBooster"), tile("coinBooster"));
    EXPECT_NE(tile("workBooster"), tile("speedBooster"));
}

}  // namespace
}  // namespace velmora
