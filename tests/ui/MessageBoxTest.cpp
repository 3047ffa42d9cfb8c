/*
 * Opens message boxes in the running game and drives them by script, from gameplay reached through
 * the start button. Answers are collected through callbacks, while the number of open boxes is
 * read from the canvas controller. A test that restarts the game must call Enter again before it
 * goes on.
 */
#include "game_support/GameTest.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/layers/PopUpWarningDataLostManager.h"
#include "ui/layers/UICanvasController.h"
#include "ui/layers/UICanvasPopup.h"

namespace velmora {
namespace {

class MessageBoxTest : public GameTest {
public:
    void SetUp() override { Enter(); }
    void Enter() {
        Drive(
            "until targets objButtonStart\ntap objButtonStart\nuntil scene GamePlay\nuntil loading false\ntutorials "
            "done");
    }

    static long Boxes() {
        return std::ranges::count(UICanvasController::Instance()->OpenLayers(), UICanvasKey::POPUP,
                                  &AbsUICanvas::layerKey);
    }
};

TEST_F(MessageBoxTest, EachButtonAnswersOnceAndTheBackKeyNotAtAll) {
    std::vector<bool> answers;
    // Four ways out give three answers: OK gives true, the other button and the close button give
    // false, and back closes the box without a call.
    for (const std::string_view way : {"tap btnOk", "tap btnNotOk", "tap btnClose", "back"}) {
        UICanvasPopup::OpenPopup(
            "Title", "Sure?", "Yes", "No", [&](bool answer) { answers.push_back(answer); }, true);
        Drive(
            fmt::format("wait 0.4\nexpect texts Yes\n{}\nexpect targets !btnOk\nexpect layers !POPUP\nwait 0.4", way));
    }
    EXPECT_THAT(answers, testing::ElementsAre(true, false, false));

    // The cached box keeps nothing of its last use.
    UICanvasPopup::OpenPopup("Title", "Wait", false);
    Drive("wait 0.4\nexpect texts Wait\nexpect targets !btnOk\nexpect targets !btnClose\nback\nwait 0.4");
    Drive("message Title Done\nexpect texts OK\nexpect targets !btnNotOk\ntap btnOk");
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(MessageBoxTest, TheSameTextIsDroppedAndAnotherStacks) {
    for (const char* text : {"One", "One", "Two"}) UICanvasPopup::OpenPopup("Title", text, true);
    // The second "One" is dropped while the first is open, so three calls leave two boxes, with
    // "Two" on top.
    EXPECT_EQ(Boxes(), 2);
    Drive("wait 0.4\ntap btnClose\nwait 0.4\nexpect texts One\nexpect texts !Two\ntap btnOk");
    EXPECT_EQ(Boxes(), 0);
}

TEST_F(MessageBoxTest, TheDataLossWarningNeedsItsKeyAndANewDay) {
    Drive("restart 1440");
    Enter();
    EXPECT_EQ(Boxes(), 0);
    // Neither condition is enough alone: the first restart had no key, and the next has the key
    // but no 1440.
    PlayerPrefs::SetInt(PopUpWarningDataLostManager::key_save_policy_link, 1);
    Drive("restart");
    Enter();
    EXPECT_EQ(Boxes(), 0);
    Drive("restart 1440");
    Enter();
    Drive("expect texts Warning");
}

}  // namespace
}  // namespace velmora
