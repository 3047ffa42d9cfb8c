/*
 * Ends levels by force and checks what the win, lose and second chance screens pay, charge and
 * offer. Start() sets up the player and calls Play(), which begins a level and replaces its rules
 * with a target of 100 coins. Earn() then writes the counts, and Win() or RunOutTheClock() brings
 * the end, after which a script walks through the screens. Calling Earn() after the end would be
 * too late, as the result is worked out from the counts at that moment. Coins and gems come from
 * the fixture, so the expected totals include them.
 */
#include <fstream>

#include "data/UserDataManager.h"
#include "engine/core/Application.h"
#include "game_support/GameTest.h"
#include "level/GamePlayController.h"
#include "level/guests/GuestFactory.h"
#include "level/timers/GameTimer.h"
#include "lobby/chests/ChapterChestController.h"
#include "platform/desktop/DesktopSocial.h"
#include "screens/results/LoseSuggestionUpgrade.h"
#include "screens/results/PopupWin.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/upgrades/PopupCatalog.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/bubbles/UI_Description.h"

namespace velmora {
namespace {

/// A level of the first hotel with all its counts unlocked, ended by its counts rather than by play.
class ResultsTest : public GameTest {
public:
    void Start(std::string_view fixture = "fixture passed=13 coins=100 gems=30") {
        Drive(fixture);
        // The chest that the last level reaches would come before what these tests look at.
        PlayerPrefs::SetInt(ChapterChestController::GetKeyLevel(14), 1);
        // And so would the offer of the next hotel, which the last level opens.
        Hotel next = *UserDataManager::GetHotelById(UserDataManager::GetCurrentLocation() + 2);
        // The hotel was copied, so the change counts only once UpdateHotel has handed it back.
        next.unlock = true;
        UserDataManager::UpdateHotel(next);
        Play();
    }

    void Play() {
        Drive("play\nuntil gameState Play 10");
        level = GamePlayController::Instance();
        // The rules are changed in the level's own data, so this has to be done for every level
        // played, after it has begun and before anything ends it.
        auto& rules = const_cast<LevelData&>(level->Level());
        rules.missionType = MissionType::Coin;
        rules.missionValue = 100;
        // These are the two side conditions that add 50 coins each to a win. Throwing something
        // into the trash breaks the first, which is how the tests provoke the other kind of loss.
        rules.noTrash = rules.noLeave = true;
        rules.noMissOrder = false;
        rules.isHardLevel = false;
    }

    void Earn(int coins) {
        auto& counted = const_cast<LevelResults&>(level->Results());
        // The whole record is replaced and counts not named here become zero, so nothing from the
        // play before can slip into the sums.
        counted = {._totalCoinEarn = coins, ._totalKey = 3, ._totalRightKey = 1, ._totalLike = 3, ._totalHappy = 2};
    }

    void Win(bool isHard = false) {
        // Whether the level is hard has to be set before it ends, because the reward is paid at
        // that point.
        const_cast<LevelData&>(level->Level()).isHardLevel = isHard;
        // 120 is over the target of 100, so the level counts as won once the last guest is sent
        // away.
        Earn(120);
        level->GuestMoveOutAll();
        Drive("until layers POPUP_WIN 5");
    }

    void RunOutTheClock() {
        // Adding the negative of what is left brings the clock to zero at once, and the short wait
        // lets the level notice.
        level->timer->timeCounter.AddTime(-level->SecondsLeft());
        Drive("wait 0.1");
    }

    Ref<GamePlayController> level;
};

// 120 earned, 3 likes, 2 happy guests and 1 right key, with two side conditions kept: 120 + 12 + 16 + 8 + 50 + 50.
TEST_F(ResultsTest, AWinPaysAtOnceGivesTheLifeBackAndRollsUpTheReward) {
    Start();
    Drive("expect lives 4");
    Win();
    // The reward is 256, and with the 100 of the fixture that makes 356. Coins are checked before
    // any wait, since they are paid before the popup has counted them up; the text reaches 356
    // only later.
    Drive(R"(expect coins 356
             expect lives 5
             wait 0.1
             expect passed 14
             wait 5
             expect texts 356
             expect texts x3
             expect texts 12
             expect texts 16
             expect texts 8
             expect targets watchAdButton
             events
             tap nextButton
             until gameState Default 2
             until layers CANVAS_MAIN_MENU 3
             expect coins 356
             until layers CATALOG 3
             wait 0.5
             tap btnClose
             until layers !CATALOG 2
             wait 1)");
    EXPECT_TRUE(UI_Description::Instance()->IsShowingContent())
        << "the supervisor's word on the first win, once the catalogue's reminder has closed";
}

TEST_F(ResultsTest, AHardLevelPaysDoubleAndOffersNoVideo) {
    Start();
    Win(true);
    // Twice 256 is 512, and with the 100 from the start that makes 612.
    Drive("expect coins 612\nwait 5\nexpect texts 612\nexpect targets !watchAdButton\nexpect targets nextButton");
}

TEST_F(ResultsTest, TheVideoPaysTheRewardOnceMoreAndAVideoClosedEarlyPaysNothing) {
    Start();
    Win();
    // A video closed early leaves 356 coins and the button in place. The next one pays the 256
    // again, once in spite of the double tap, and 356 + 256 = 612.
    Drive(R"(wait 2.5
             service ads close
             tap watchAdButton
             wait 1
             expect coins 356
             expect targets watchAdButton
             service ads reward
             doubletap watchAdButton
             until coins 612 5
             wait 3
             expect targets !watchAdButton
             expect texts 612
             expect texts 100
             wait 1
             expect coins 612
             tap nextButton
             until gameState Default 2)");
    // The count stands at 2 after one video closed early and one watched to the end.
    EXPECT_EQ(PlayerPrefs::GetInt(PopupWin::keyCountAd), 2);

    // Two videos a day, and none on the next win.
    Drive("until layers CANVAS_MAIN_MENU 3\nwait 1");
    // Winning moved the player on, so the level is set back for the second win to be of the same
    // one.
    UserDataManager::SetCurrentLevel(13);
    Play();
    Win();
    Drive("wait 3\nexpect targets !watchAdButton");
}

TEST_F(ResultsTest, AFailedVideoPaysNothingAndOneThatCannotLoadSaysSo) {
    Start();
    Win();
    // The first failure passes silently and leaves the player free to go on; the second try brings
    // the message. Neither may change the 356 coins.
    Drive(R"(wait 2.5
             service ads fail
             tap watchAdButton
             wait 1
             expect layers !POPUP
             expect targets nextButton
             tap watchAdButton
             until layers POPUP 2
             wait 0.5
             expect texts "Can't load video"
             expect coins 356
             tap btnOk
             wait 0.5
             tap nextButton
             until gameState Default 2)");
}

TEST_F(ResultsTest, AMissedTargetIsContinuedForDiamondsWithThreeGuestsAndAMinute) {
    // With this remote value at 1 a missed target leads to the second chance; the tests that set
    // 99 go straight to the lose screen.
    Start("remote SECOND_CHACNE_LEVEL 1\nfixture passed=13 coins=100 gems=20");
    Earn(40);
    RunOutTheClock();
    // Going on costs 20 gems, and the double tap must not charge twice. The clock is given 60
    // seconds, of which the closing wait uses 2, hence the 58 below.
    Drive(R"(until layers SECOND_CHANCE 5
             wait 0.5
             expect texts "Time is over!"
             expect targets !_buttonWatchAd
             expect gameState Pause
             doubletap _buttonOK
             until gameState Play 2
             expect gems 0
             expect layers !SECOND_CHANCE
             wait 2)");
    EXPECT_NEAR(level->SecondsLeft(), 58, 0.5f);
    EXPECT_GE(level->guestFactory->GetCurrentGuest().size(), 3);
}

TEST_F(ResultsTest, AMissedTargetWithTimeLeftIsSaidToBeOutOfGuests) {
    Start("remote SECOND_CHACNE_LEVEL 1\nfixture passed=13 coins=100 gems=20");
    // Sending the guests away leaves time on the clock, so the popup has to name the other reason
    // for the loss.
    level->guestFactory->DeSpawnAll(2, false);
    Drive("until layers SECOND_CHANCE 8\nwait 0.5\nexpect texts \"Guests are over!\"");
}

TEST_F(ResultsTest, ARefusedSecondChanceLosesWithHalfTheCoins) {
    Start("remote SECOND_CHACNE_LEVEL 1\nfixture passed=13 coins=100 gems=20");
    // An odd number shows the rounding: half of 41 is paid as 20, which makes 120 with the 100
    // from the start, while the screen still shows 41.
    Earn(41);
    RunOutTheClock();
    Drive(R"(until layers SECOND_CHANCE 5
             wait 0.5
             tap _buttonQuit
             until layers LOSE 6
             wait 0.5
             expect gems 20
             expect coins 120
             expect texts 41)");
}

TEST_F(ResultsTest, ABrokenConditionIsForgivenForDiamondsOrLost) {
    // With the store offline the shop cannot open, and says so.
    Start("service store offline\nremote SECOND_CHACNE_LEVEL 1\nfixture passed=13 coins=100 gems=15");
    // A broken condition costs 15 gems to forgive, less than the 20 for a missed target, so this
    // first one uses up all there is.
    level->OnThrowTrash();
    Drive(R"(until layers SECOND_CHANCE 5
             wait 0.5
             expect texts "Play on?"
             tap _buttonOK
             until gameState Play 2
             expect gems 0)");

    Earn(30);
    // The condition can be broken again after it was forgiven. Now there are no gems, so OK leads
    // to the shop's message, and the popup must still be there underneath.
    level->OnThrowTrash();
    Drive(R"(until layers SECOND_CHANCE 5
             wait 0.5
             tap _buttonOK
             until layers POPUP 2
             expect layers SECOND_CHANCE
             expect gems 0
             wait 0.5
             tap btnOk
             wait 0.5
             tap _buttonQuit
             until layers LOSE 3
             expect coins 115)");
}

// Opened with no level to go on with, as the driver's `open` does, OK has nothing to sell and only closes.
TEST_F(ResultsTest, ASecondChanceWithNothingToGoOnWithOnlyCloses) {
    Drive(R"(fixture passed=13 coins=100 gems=20
             open SECOND_CHANCE
             until layers SECOND_CHANCE 2
             wait 0.5
             tap _buttonOK
             until layers !SECOND_CHANCE 2
             expect gems 20)");
}

TEST_F(ResultsTest, ASecondChanceShortOfDiamondsOpensTheShopWhereAPackPaysForIt) {
    Start("service store buy\nremote SECOND_CHACNE_LEVEL 1\nfixture passed=13 coins=100 gems=0");
    level->OnThrowTrash();
    // The small pack brings 20 gems, enough for the 15 that a broken condition costs. Buying does
    // not go on by itself: the shop is closed and OK tapped again on the popup that waited below.
    Drive(R"(until layers SECOND_CHANCE 5
             wait 0.5
             tap _buttonOK
             until layers SHOP 2
             wait 0.6
             tap small0/btnOnClickBuy
             until layers PURCHASE_DONE 2
             wait 0.6
             expect gems 20
             tap btnOk
             until layers !PURCHASE_DONE 2
             wait 0.6
             tap baseButtonClose
             until layers !SHOP 2
             wait 0.6
             tap _buttonOK
             until gameState Play 2
             expect layers !SECOND_CHANCE)");
}

// Play on that popup runs the clock at once: the start banner, with the life it takes, is for a start from the lobby.
TEST_F(ResultsTest, RetryFromTheLoseScreenGoesThroughThePreLevelPopup) {
    Start();
    Earn(10);
    RunOutTheClock();
    // The start from the lobby took the life from 5 to 4 and the retry takes it to 3. The last
    // wait is there to show that no banner takes another one later.
    Drive(R"(until layers SECOND_CHANCE 5
             wait 0.5
             tap _buttonQuit
             until layers LOSE 8
             wait 0.5
             expect lives 4
             tap retry
             until layers LEVEL_INFOR 2
             wait 0.5
             tap btnPlay
             expect gameState Play
             expect lives 3
             wait 3
             expect lives 3)");
}

TEST_F(ResultsTest, TheUpgradeHintShowsOncePerStartAndInAtMostThreeStartsADay) {
    const std::string counter = "KEY_SAVE_COUNTER_SESSION_TODAY_SUGGEST_UPGRADE_AT_HOTEL_0";
    // Nothing is earned here, so running out the clock is enough to lose, and with the remote
    // value at 99 no second chance comes between.
    const auto lose = [&] {
        Play();
        RunOutTheClock();
        Drive("until layers LOSE 8\nwait 0.5");
    };
    Start("remote SECOND_CHACNE_LEVEL 99\nfixture passed=13 coins=100 gems=20");
    // Bought long ago, the helping hand does not take the hint's place at the fourth loss in a row.
    PlayerPrefs::SetInt(fmt::format(fmt::runtime(PopUpSaleManager::KEY_SAVE_SPECIAL_PACK_BOUGHT), 9), 1);
    RunOutTheClock();
    Drive("until layers LOSE 8\nwait 0.5\nexpect texts Tip!\ntap quit\nuntil layers CANVAS_MAIN_MENU 3");
    Drive("until layers CATALOG 3\nwait 0.5\ntap btnClose\nuntil layers !CATALOG 2\nwait 1");
    EXPECT_TRUE(UI_Description::Instance()->IsShowingContent()) << "the receptionist's word on the first loss";
    // A second loss in the same start must come without the hint, though the day's count is still
    // at 1.
    lose();
    Drive("expect texts !Tip!\ntap upgrade\nuntil layers CATALOG 5");
    EXPECT_FALSE(PopupCatalog::isShowCatalog());

    // Two more starts on the same day in which it showed, then a third.
    LoseSuggestionUpgrade::OnDayChange(0);
    EXPECT_EQ(PlayerPrefs::GetInt(counter), 1);
    // Three is the limit for a day, so the count is written directly instead of playing through
    // more starts.
    PlayerPrefs::SetInt(counter, 3);
    lose();
    Drive("expect texts !Tip!\ntap quit\nuntil layers CANVAS_MAIN_MENU 3");

    LoseSuggestionUpgrade::OnDayChange(1);
    EXPECT_FALSE(PlayerPrefs::HasKey(counter));
    lose();
    Drive("expect texts Tip!");
}

TEST_F(ResultsTest, WithoutLivesRetryOffersARefillAndTheLoseScreenStays) {
    // The start takes the one life there is, so retry finds none, must not begin a level and must
    // not push the count below 0.
    Start("remote SECOND_CHACNE_LEVEL 99\nfixture passed=13 coins=100 gems=20 lives=1");
    RunOutTheClock();
    Drive("until layers LOSE 8\nwait 0.5\nexpect lives 0\ntap retry\nwait 0.5\nexpect layers LOSE\nexpect lives 0");
}

TEST_F(ResultsTest, TheRatingPromptIsAskedAsTheWinOfTheThirdLevelClosesAndNotAfterTheThirteenth) {
    // Counts the lines of the review file that record a launch. Before the first prompt there is
    // no file, the loop reads nothing and the count is 0.
    const auto launches = [&] {
        std::ifstream file(userFolder.Path() / DesktopReview::kFileName);
        int count = 0;
        for (std::string line; std::getline(file, line);) count += line.find("\"launch\"") != std::string::npos;
        return count;
    };
    // Both rounds write to the same folder, so the count runs on: the win of the third level makes
    // it 1, and after the thirteenth it must still be 1.
    for (const auto& [fixture, expected] : {std::pair{"fixture passed=2 coins=100", 1}, {"fixture passed=12", 1}}) {
        Start(fixture);
        Win();
        Drive("wait 5\n tap nextButton\n until gameState Default 2\n wait 0.2");
        EXPECT_EQ(launches(), expected) << fixture;
    }
}

}  // namespace
}  // namespace velmora
