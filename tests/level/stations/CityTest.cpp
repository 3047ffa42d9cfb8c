/*
 * Plays the city hotel at chosen levels and checks three things: how items combine on the trays,
 * when the special guest appears, and whether the targets set for that guest can be reached. Each
 * test loads its own fixture, so the level is set by the number of levels passed. Waiting goes
 * through the session with a limit of 30, and results are read from the live scene.
 */
#include "StationTest.h"
#include "data/UserDataManager.h"
#include "engine/skeleton/Rig.h"
#include "level/GamePlayController.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/guests/SpecialGuestData.h"
#include "level/guests/SpecialGuestManager.h"
#include "level/orders/PriceCombinations.h"
#include "level/spots/SpecialRoom.h"
#include "level/staff/Supervisor.h"
#include "level/staff/Tray.h"
#include "level/stations/ItemContainer.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first three are item numbers and kNightSet is an order number, so the 5 it shares with
// kSushi means something else.
constexpr int kEspresso = 3, kSushi = 5, kCocktail = 7, kNightSet = 5;

/// The city hotel, played from the level given.
class CityTest : public GameTest {
public:
    static Supervisor& He() { return *Supervisor::Instance(); }
    static std::vector<int> Held(size_t hand) { return He().Trays()[hand]->GetItemComponent(); }
    void AwaitRest() {
        ASSERT_TRUE(
            session.WaitUntil([] { return He().QueuedSpots().empty() && !He().IsWorking() && !He().IsFailing(); }, 30));
    }
};

TEST_F(CityTest, SushiCocktailAndEspressoMakeTheNightSetOnOneTrayAndAFourthGoesOnTheOther) {
    Drive("fixture hotel=3 passed=30\nplay");
    // The container must have stock before the taps, and it fills only as the level runs.
    ASSERT_TRUE(session.WaitUntil([] { return Scenes::FindFirst<ItemContainer>()->GetQuantity() > 1; }, 30));
    Drive("tap sushiCounter\ntap cocktailBar\ntap espressoShelf");
    AwaitRest();
    EXPECT_THAT(Held(0), ElementsAre(kSushi, kCocktail, kEspresso));
    EXPECT_THAT(Held(1), IsEmpty());
    // Three matching items turn the tray's picture into that of the whole order.
    EXPECT_EQ(He().Trays()[0]->GetSpriteCurrent(), MapController::Instance()->GetSpriteOrderOnHand(kNightSet));

    Drive("tap espressoShelf");
    AwaitRest();
    // The left tray already holds an espresso, so the second one goes to the right tray and the
    // finished set stays as it was.
    EXPECT_THAT(Held(0), ElementsAre(kSushi, kCocktail, kEspresso));
    EXPECT_THAT(Held(1), ElementsAre(kEspresso));
}

TEST_F(CityTest, TheStarComesOnlyOnceTheSuiteIsBuiltAndSitsInItInALookOfTheCitys) {
    const auto star = [] { return Scenes::FindFirst<SpecialGuestManager>(Search::All); };
    // Five levels passed means the sixth is played, one too early for the suite; with six passed
    // the guest has come after the same wait.
    Drive("fixture hotel=3 passed=5\nplay\nwait 13");
    EXPECT_FALSE(star()->IsGuestHere()) << "the suite comes at the seventh level";

    Drive("fixture hotel=3 passed=6\nplay\nwait 13");
    ASSERT_TRUE(star()->IsGuestHere());
    const Guest& guest = *star()->specialGuest;
    EXPECT_THAT(GuestFactory::Instance()->Looks().assets, testing::Contains(guest.GetDataAsset()));
    EXPECT_EQ(GuestFactory::Instance()->Looks().assets.front(), Asset<Rig>::Load("rigs/city/poppy"))
        << "the city's own";
    const SpecialRoom& suite = *Scenes::FindFirst<SpecialRoom>(Search::All);
    ASSERT_TRUE(session.WaitUntil([&] { return suite.GetCurrentGuest() == &guest; }, 30));
}

TEST_F(CityTest, EveryLevelWithTheSuiteHasATargetThatFourOfItsOrdersReachAtTheTiersItExpects) {
    // Passed counts 6 to 59 stand for levels 7 to 60, and the trace names the level in a failure.
    for (int passed = 6; passed < 60; ++passed) {
        SCOPED_TRACE(passed + 1);
        Drive(fmt::format("fixture hotel=3 passed={}\nplay", passed));
        const auto star = Scenes::FindFirst<SpecialGuestManager>(Search::All);
        const std::optional<int> target = star->_specialGuestData->TargetAfter(UserDataManager::GetCurrentLevel());
        // Stops before an empty target is dereferenced below.
        ASSERT_TRUE(target);
        std::vector<int> prices;
        for (const auto& [price, orders] : GamePlayController::Instance()->OrdersByPlanPrice()) prices.push_back(price);
        std::vector<std::vector<int>> ways;
        std::vector<int> members;
        // Collects the ways to reach the target with four of the planned prices. A single one is
        // enough, and members is only the working list of the search.
        FindNumbers(ways, prices, *target, 0, 4, members);
        EXPECT_FALSE(ways.empty()) << "no four orders make " << *target;
    }
}

}  // namespace
}  // namespace velmora
