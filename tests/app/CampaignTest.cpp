#include "drive/Command.h"
#include "drive/campaign/Campaign.h"
#include "game_support/GameTest.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class CampaignTest : public GameTest {};

// A player who never wins loses the first level five times, comes back when all five lives are full, and is stopped at
// the eighth loss, with two lives left.
TEST_F(CampaignTest, AGameThatCannotBeWonStopsAtTheEighthLossOfItsFirstLevel) {
    const DateTime start = session.clock->Now();
    try {
        PlayCampaign(session, BotKind::Idle);
        FAIL() << "the campaign ended";
    } catch (const CommandError& error) {
        EXPECT_THAT(
            error.what(),
            HasSubstr(
                "lost 8 times, with 0 of its items below the tiers it expects, after 0 levels, in hotel 1 at level 1"));
    }
    // Eight levels of the first hotel take less than a quarter of an hour; three lives take an hour and a half.
    EXPECT_GT((session.clock->Now() - start).TotalMinutes(), 60);
    Drive("expect lives 2\n expect passed 0");
}

}  // namespace
}  // namespace velmora
