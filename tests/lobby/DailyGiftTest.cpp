#include "game_support/GameTest.h"
#include "lobby/daily/UI_DailyGift.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

/// The cards of the login gift as a player sees them on coming back after some days.
class DailyGiftTest : public GameTest {
public:
    void ClaimAndComeBack(int days) {
        Drive("wait 1\ntap btnClaim\nuntil layers !DAILY 3");
        Drive(fmt::format("restart {}", days * 1440));
        Drive("until targets objButtonStart\ntap objButtonStart\nuntil loading false\nuntil layers DAILY 10\nwait 1");
    }

    /// For each card: 'x' taken before, 'o' today's, '-' still to come.
    static std::string Cards() {
        const auto gift = UICanvasController::Instance()->GetLayer<UI_DailyGift>();
        if (!gift) return "closed";
        std::string seen;
        for (const Ref<DailyGiftElement>& card : gift->Cards()) {
            seen += card->IsMarked() ? 'x' : card->IsPulsing() ? 'o' : '-';
        }
        return seen;
    }
};

TEST_F(DailyGiftTest, TheNextDayShowsTheDaysTakenAndADayMissedClearsThem) {
    Drive("fixture passed=10 gift=due\nuntil layers DAILY 3\nwait 1");
    EXPECT_EQ(Cards(), "o----");
    ClaimAndComeBack(1);
    ClaimAndComeBack(1);
    EXPECT_EQ(Cards(), "xxo--");
    ClaimAndComeBack(1);
    EXPECT_EQ(Cards(), "xxxo-");
    EXPECT_EQ(UI_DailyGift::_dayDailyGift(), 3);
    ClaimAndComeBack(2);
    EXPECT_EQ(Cards(), "o----");
    EXPECT_EQ(UI_DailyGift::_dayDailyGift(), 0);
}

}  // namespace
}  // namespace velmora
