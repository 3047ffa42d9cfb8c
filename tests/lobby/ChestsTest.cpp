/*
 * Checks the chapter chests of the lobby: how far the progress bar is filled, how the tokens from
 * an opened chest are counted up on screen, and a wait that is meant never to end. Fixture
 * commands set the player's progress, and the tests then read the widgets themselves. The token
 * test also compares the saved amounts with what the animation showed.
 */
#include "data/UserDataManager.h"
#include "engine/widgets/Text.h"
#include "game_support/GameTest.h"
#include "lobby/UI_Lobby.h"
#include "lobby/chests/ChapterChestController.h"
#include "lobby/rewards/ItemReward.h"
#include "lobby/rewards/PopupReceiveReward.h"
#include "lobby/rewards/RewardReceiveController.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;
using testing::Pointwise;

class ChestsTest : public GameTest {};

struct BarCase {
    int passed;
    std::vector<float> bar;
};

// The first hotel's chapters end at levels 4 (small chest at 2), 10 (6 and 8) and 14 (12).
TEST_F(ChestsTest, TheBarShowsEachChapterAsFarAsItIsPassed) {
    // Chapters of two parts use segments 0 and 1, those of three parts segments 2 to 4. With 3
    // levels passed, the part up to level 2 is full and one of the two levels up to 4 is done: 1
    // and 0.5.
    const BarCase cases[] = {
        {0, {0, 0, 0, 0, 0}},        {1, {0.5f, 0, 0, 0, 0}}, {3, {1, 0.5f, 0, 0, 0}},
        {4, {0, 0, 0, 0, 0}},  // The first visit after a big chest of a three-part chapter starts empty.
        {5, {0, 0, 2 / 3.0f, 0, 0}}, {7, {0, 0, 1, 0.5f, 0}}, {13, {1, 0.5f, 0, 0, 0}},
    };
    for (const BarCase& each : cases) {
        SCOPED_TRACE(each.passed);
        Drive(fmt::format("fixture passed={}", each.passed));
        std::vector<float> bar;
        bar.reserve(5);
        for (int segment = 0; segment < 5; ++segment) bar.push_back(UI_Lobby::Instance()->Chests().Fill(segment));
        EXPECT_THAT(bar, Pointwise(FloatNear(0.001f), each.bar));
        // The lobby must be the only layer, with no popup opened over it.
        EXPECT_EQ(UICanvasController::Instance()->OpenLayers().size(), 1u);
    }
}

// 8 tokens and 5 more: 8/10 +5, a full booster at ten that starts the bar again, and 3/10 at the end.
TEST_F(ChestsTest, TokensCountIntoTheirBoosterAndStartAgainAtTen) {
    Drive("fixture passed=2 coins=100 chest=due");
    // Must come before the chest is opened, since the count on screen starts from the saved
    // tokens.
    UserDataManager::UpdateBoosterData(BoosterType::SuperStaff, 0, 8);
    Drive("until targets chestTap 3\ntap chestTap\nuntil targets _buttonReceive 3");
    const auto popup =
        dynamic_cast<PopupReceiveReward*>(UICanvasController::Instance()->GetLayer(UICanvasKey::POPUP_OPENREWARD));
    ASSERT_TRUE(popup);
    const auto& items = popup->Rewards().Items();
    ASSERT_EQ(items.size(), 2u);
    const ItemReward& token = *items[1];

    std::vector<std::string> shown;
    for (int frame = 0; frame < 180; ++frame) {
        Drive("wait 0.0167");
        const std::string now = token.Counting().GetText() + " " + token.Plus().GetText();
        // Looks at each frame but keeps a text only when it differs from the last, so about three
        // seconds shrink to the six steps.
        if (!token.Counting().GetText().empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
    }
    EXPECT_THAT(shown, ElementsAre("8/10 +5", "9/10 +4", "0/10 +3", "1/10 +2", "2/10 +1", "3/10 "));
    // 8 and 5 make 13; ten of them became a booster, which leaves 3 of 10.
    EXPECT_FLOAT_EQ(token.Filled(), 0.3f);

    Drive(
        "tap _buttonReceive\nexpect coins 160\nexpect boosters.SuperStaff.count 1\nexpect boosters.SuperStaff.tokens "
        "3");
}

TEST_F(ChestsTest, TheEndlessWaitNeverEnds) {
    Drive("fixture passed=2");
    ChapterChestController& chests = UI_Lobby::Instance()->Chests();
    bool after = false;
    const RoutineHandle waiting = chests.StartTask([&chests, &after]() -> Task {
        co_await chests.WaitForever();
        after = true;
    });
    Drive("wait 10");
    EXPECT_TRUE(waiting.IsRunning());
    EXPECT_FALSE(after);
    // The routine refers to locals of this test and would not end by itself.
    waiting.Kill();
}

}  // namespace
}  // namespace velmora
