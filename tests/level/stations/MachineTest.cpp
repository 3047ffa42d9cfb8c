/*
 * Checks the stations that brew, bake or hand out goods, along with their upgrade looks and the
 * animation of their reveal. Text commands tap stations as a player would, while the helpers reach
 * into the scene for what a player sees: cups on the shelf, items in hand, the rig's animation and
 * skin. Waits are taken as fractions or multiples of the brewing time in the game data, so they
 * follow a change of balance. Data changed in a test takes effect when a station or the map is
 * initialized again, which is why the order of those calls matters.
 */
#include "StationTest.h"
#include "data/GameDataManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "level/GamePlayController.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"
#include "level/staff/TickLocation.h"
#include "level/staff/Tray.h"
#include "level/stations/AutoMachine.h"
#include "level/stations/ItemSupplies.h"
#include "level/stations/ManualMachineForSupervisor.h"
#include "level/stations/Upgradeable.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Item ids as the game data and the trays use them: two name machines, the other three what ends
// up in a hand.
constexpr int kCoffeeMachine = 2, kCoffee = 3, kOven = 4, kCupcake = 5, kTowels = 7;

class MachineTest : public StationTest {
public:
    static AutoMachine& Coffee() { return The<AutoMachine>(); }
    static ManualMachineForSupervisor& Oven() { return The<ManualMachineForSupervisor>(); }
    // Products are counted by the Upgradeable component each carries below the shelf's object.
    static size_t CupsShown() { return Coffee().storage->Object().GetAllBelow<Upgradeable>().size(); }
    static Skeleton& RigOf(Component& machine) { return *machine.Object().Find("machine")->Get<Skeleton>(); }
    // Tiers count from 0, so the tier given to SetUpgraded is also the one to ask for here.
    static float BrewTime(int tier) {
        return GameDataManager::Instance()->GetUpgradeData(kCoffeeMachine, tier).completeTime;
    }

    // Joins the trays in their own order, so ElementsAre on the result also checks which item was
    // taken first.
    static std::vector<int> Held() {
        std::vector<int> all;
        for (const Tray* tray : Supervisor::Instance()->Trays()) {
            std::ranges::copy(tray->GetItemComponent(), std::back_inserter(all));
        }
        return all;
    }
    // Waits for the failure to begin and then to end; without the second wait the next call could
    // be met by the same failure.
    void AwaitFailure() {
        Await([] { return Supervisor::Instance()->IsFailing(); });
        Await([] { return !Supervisor::Instance()->IsFailing(); });
    }
};

TEST_F(MachineTest, CoffeeFillsItsShelfRestsAndResumesWhenACupIsTaken) {
    int made = 0;
    Coffee().On_MachineDone.Add(&Coffee(), [&] { ++made; });
    Drive("play\ntap coffeeShelf");
    AwaitFailure();
    EXPECT_THAT(Held(), ElementsAre());

    // Time enough for four cups, but the shelf holds two at the lowest tier, so the machine must
    // stop there.
    session.Wait(BrewTime(0) * 4);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(CupsShown(), 2);
    EXPECT_EQ(RigOf(Coffee()).Current(0)->Name(), "idle");

    Drive("tap coffeeShelf\ntap coffeeShelf");
    Await([] { return Coffee().isEmpty(); });
    EXPECT_THAT(Held(), ElementsAre(kCoffee, kCoffee));
    EXPECT_EQ(RigOf(Coffee()).Current(0)->Name(), "animation");

    // Both hands hold coffee by now, so the tap on the third cup has to fail and leave it on the
    // shelf.
    Await([] { return !Coffee().isEmpty(); });
    Drive("tap coffeeShelf");
    AwaitFailure();
    EXPECT_EQ(CupsShown(), 1) << "full hands cost no cup";

    Drive("tap coffeeShelf");
    GamePlayController::Instance()->QuitGame();
    // A machine still running after the level was quit would have put a cup on the shelf within
    // two brewing times.
    session.Wait(BrewTime(0) * 2);
    EXPECT_EQ(CupsShown(), 0);
    EXPECT_EQ(Coffee().storage->tick->Label(), "");
}

TEST_F(MachineTest, MagicFillsTheShelfWithoutSpeedingUpTheNextCup) {
    UserDataManager::SetUpgraded(kCoffeeMachine, 2);
    // Initializing the map again makes the shelf take up the new tier, which has room for three
    // cups instead of two.
    MapController::Instance()->Initialized();
    Drive("play");
    Coffee().SetFullSlot();
    EXPECT_EQ(CupsShown(), 3);

    Coffee().storage->UsedItem();
    // The missing cup may appear only between 0.9 and 1.1 brewing times after the removal, so
    // filling the shelf by magic must not leave a head start.
    session.Wait(BrewTime(2) * 0.9);
    EXPECT_EQ(CupsShown(), 2);
    session.Wait(BrewTime(2) * 0.2);
    EXPECT_EQ(CupsShown(), 3);
}

TEST_F(MachineTest, SuperStationHalvesTheBrewingTime) {
    Drive("play");
    GameDataManager::Instance()->UseBooster(BoosterType::SuperStation);
    // The machine is set up and started anew so that the booster counts; 0.55 of the plain time is
    // enough for one halved brew, but not for a plain one or for two.
    Coffee().Initialized();
    Coffee().AutoStart();
    session.Wait(BrewTime(0) * 0.55);
    EXPECT_EQ(Coffee().GetAmountDrink(), 1);
}

TEST_F(MachineTest, OvenMakesTheFirstProductThatFitsAndShelvesNeedAFreeHand) {
    constexpr int kFitsNoOrder = 99;
    // The first entry is in no order and must be passed over; the cupcake then wins over the
    // coffee because it stands earlier in the list.
    Oven().allItemCanProduce = {kFitsNoOrder, kCupcake, kCoffee};
    Drive("play\ntap oven\ntap towelShelf");
    Await([] { return Supervisor::Instance()->IsWorking(); });
    EXPECT_EQ(RigOf(Oven()).Current(0)->Name(), "animation");
    Await([] { return Held().size() == 2; });
    EXPECT_EQ(RigOf(Oven()).Current(0)->Name(), "idle");

    // One cupcake and one set of towels fill both hands, so each of these spots must refuse and
    // leave the trays as they are.
    for (const char* spot : {"tap towelShelf", "tap oven", "tap cart"}) {
        Drive(spot);
        AwaitFailure();
    }
    EXPECT_THAT(Held(), ElementsAre(kCupcake, kTowels));
}

TEST_F(MachineTest, ReceptionistGoesOnFromASupplyShelf) {
    constexpr int kBehindTaxiDesk = 15;
    // Hands the shelf to the receptionist at a node within reach, before the level starts. The
    // second tap queues behind the first, and the queue empties only if the shelf lets the
    // receptionist go on.
    The<ItemSupplies>().nodeId = kBehindTaxiDesk;
    The<ItemSupplies>().type = StaffType::Receptionist;
    Drive("play\ntap towelShelf\ntap checkOut");
    EXPECT_EQ(Receptionist::Instance()->QueuedSpots().size(), 2);
    Await([] { return Receptionist::Instance()->QueuedSpots().empty(); });
}

TEST_F(MachineTest, ATierGainedDuringALevelShowsOnlyAfterIt) {
    Drive("play");
    const Vec2 amongTwo = Coffee().storage->GetFirstItemInList()->Object().LocalPosition();
    UserDataManager::SetUpgraded(kCoffeeMachine, 3);
    Upgradeable& look = *RigOf(Coffee()).Object().Get<Upgradeable>();
    // Even a fresh initialization must keep the old look while the level runs.
    look.Initialized();
    EXPECT_EQ(RigOf(Coffee()).Skin(), "tier1");

    GamePlayController::Instance()->QuitGame();
    MapController::Instance()->Initialized();
    // Skins are numbered from 1 and tiers from 0, so tier 3 wears "tier4".
    EXPECT_EQ(RigOf(Coffee()).Skin(), "tier4");
    EXPECT_LT(Coffee().storage->GetFirstItemInList()->Object().LocalPosition().x, amongTwo.x) << "room for a third";
}

TEST_F(MachineTest, ANewMachineFlashesOnceAndTheFlashOutlivesTheLevel) {
    const Drawable& counter = *Coffee().Object().Find("counter")->Get<SpriteRenderer>();
    const Drawable& rig = RigOf(Coffee());
    EXPECT_FALSE(Coffee().Object().IsActive());
    Coffee().CheckUnlockAnim();
    session.Wait(0.7);
    EXPECT_GT(counter.effect.flash, 0.9f);
    EXPECT_GT(rig.effect.fill, 0.5f);

    // Stopping all tweens and routines in mid-flash stands for the end of a level; the effect must
    // still run out and leave both parts opaque.
    Tweens::KillAll();
    Routines::KillAll();
    session.Wait(2.5);
    for (const Drawable* part : {&counter, &rig}) {
        EXPECT_FALSE(part->effect.ChangesAnything());
        EXPECT_EQ(part->color.a, 1);
    }

    Coffee().CheckUnlockAnim();
    The<ItemSupplies>().CheckUnlockAnim();
    // The same moment at which the first reveal was at its brightest, so a second flash would show
    // here.
    session.Wait(0.7);
    EXPECT_FALSE(counter.effect.ChangesAnything() || rig.effect.ChangesAnything());
}

TEST_F(MachineTest, ARevealedProductComesFromThePoolAtItsTier) {
    UserDataManager::SetUpgraded(kCupcake, 2);
    Oven().CheckUnlockAnim();
    Upgradeable& product = *Oven().SpawnItemToTray(kCupcake);
    EXPECT_FALSE(product.Object().IsActive());
    EXPECT_EQ(product.GetSpriteRender()->sprite, Sprite::Find("seaside_items/hand/cupcake_3"));
    // The oven's own id is not a product, so there is nothing to spawn.
    EXPECT_EQ(Oven().SpawnItemToTray(kOven), nullptr);
}

TEST_F(MachineTest, WithoutSkinNamesASkinIsFoundByItsNumber) {
    UserDataManager::SetUpgraded(kOven, 2);
    // Both looks carry the oven's id and thus tier 2; only the rig's own skins decide that this
    // number means "tier2" on one and "tier3" on the other.
    for (const auto& [rig, skin] : {std::pair{"oven", "tier2"}, {"coffee_machine", "tier3"}}) {
        // Doubled braces come out of fmt as single ones; the two plain pairs take the id and the
        // rig.
        const auto look = fmt::format(R"({{"Skeleton": {{"rig": "rigs/steam"}}, "Upgradeable": {{"id": {},
            "type": "SkeletonAnimation", "dataAssets": ["rigs/seaside/{}"]}}}})",
                                      kOven, rig);
        const ContentDocument document("look", look);
        EXPECT_EQ(ObjectBuilder::Instantiate(document.Root(), Scenes::Main()).Get<Skeleton>()->Skin(), skin);
    }
}

}  // namespace
}  // namespace velmora
