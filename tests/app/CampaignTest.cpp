#include "drive/Command.h"
#include "drive/campaign/Campaign.h"
#include "game_support/GameTest.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class CampaignTest : public GameTest {};

// A player who never wins retries the first level at once from each loss, the only way on until it is won, and is
// stopped at the eighth loss. The retries take the lives while there are any, and go on without them.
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
    // Eight levels of the first hotel take less than a quarter of an hour, with no wait for lives.
    EXPECT_LT((session.clock->Now() - start).TotalMinutes(), 15);
    Drive("expect lives 0\n expect passed 0");
}

}  // namespace
}  // namespace velmora
