/*
 * Plays the island hotel at a level that offers fruit and checks how juice and fruit share the
 * trays. The fixture loads the level and starts play, taps queue work for the supervisor, and the
 * trays are read once he is at rest.
 */
#include "StationTest.h"
#include "level/staff/Supervisor.h"
#include "level/staff/Tray.h"
#include "level/stations/ItemContainer.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Juice and fruit are items, while kJuiceWithFruit is the order whose picture the tray shows when
// it holds both.
constexpr int kJuice = 3, kFruit = 7, kJuiceWithFruit = 4;

/// The island hotel once its fruit has come, where a drink is served with fruit on the same tray.
class IslandTest : public GameTest {
public:
    IslandTest() { Drive("fixture hotel=1 passed=20\nplay"); }

    static Supervisor& He() { return *Supervisor::Instance(); }
    static std::vector<int> Held(size_t hand) { return He().Trays()[hand]->GetItemComponent(); }
    void AwaitRest() {
        ASSERT_TRUE(
            session.WaitUntil([] { return He().QueuedSpots().empty() && !He().IsWorking() && !He().IsFailing(); }, 30));
    }
};

TEST_F(IslandTest, FruitGoesOnTheJuiceAndShowsTheMixedOrderButNotTwiceOnOneTray) {
    // Fruit must be in stock before the stand is tapped.
    ASSERT_TRUE(session.WaitUntil([] { return Scenes::FindFirst<ItemContainer>()->GetQuantity() > 0; }, 30));
    Drive("tap coffeeShelf\ntap fruitStand");
    AwaitRest();
    EXPECT_THAT(Held(0), ElementsAre(kJuice, kFruit));
    EXPECT_THAT(Held(1), IsEmpty());
    EXPECT_EQ(He().Trays()[0]->GetSpriteCurrent(), MapController::Instance()->GetSpriteOrderOnHand(kJuiceWithFruit));

    // The left tray already has its fruit, so the second piece starts the right one.
    Drive("tap fruitStand");
    AwaitRest();
    EXPECT_THAT(Held(0), ElementsAre(kJuice, kFruit));
    EXPECT_THAT(Held(1), ElementsAre(kFruit));
}

}  // namespace
}  // namespace velmora
