#include "drive/campaign/Campaign.h"
#include "game_support/GameTest.h"

namespace velmora {
namespace {

class NewcomerTest : public GameTest, public testing::WithParamInterface<uint64_t> {};

// Someone who has never played, slow to notice and to tap, follows the tutorials from a new save and wins each of the
// first three levels at the first attempt. On some of these seeds the last guests of the third level ask for a room
// that the hotel does not have yet, and must be given a room cleaned for them.
TEST_P(NewcomerTest, WinsEachOfTheFirstThreeLevelsAtTheFirstAttempt) {
    session.options.seed = GetParam();
    const CampaignResult result = PlayCampaign(session, BotKind::Newcomer, 3);
    ASSERT_EQ(result.firstAttempts.size(), 3);
    for (const CampaignResult::FirstAttempt& first : result.firstAttempts) {
        EXPECT_TRUE(first.won) << "level " << first.level << ": " << first.progress << " of " << first.target;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, NewcomerTest, testing::Values(9, 15, 32, 33));

}  // namespace
}  // namespace velmora
