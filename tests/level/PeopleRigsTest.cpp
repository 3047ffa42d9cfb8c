/*
 * Loads the rigs of people and checks them as data: the looks of guests for the body parts and
 * animations they need, and the supervisor for hands that stay far enough apart to carry two
 * items. Both tests put a rig on a bare scene object, so no level has to run.
 */
#include "data/tables/GuestSkeletonData.h"
#include "engine/skeleton/Skeleton.h"
#include "game_support/GameTest.h"

namespace velmora {
namespace {

class PeopleRigsTest : public GameTest {
public:
    static Skeleton& Person(const Asset<Rig>& rig) {
        auto& skeleton = SceneObject::Create("person").Add<Skeleton>();
        skeleton.SetRig(rig);
        return skeleton;
    }
};

// Play passes over an animation that a rig lacks, so nothing else would tell.
TEST_F(PeopleRigsTest, EveryGuestIsDressedAndHasTheAnimationsOfPlay) {
    const auto looks = Asset<GuestSkeletonData>::Load("data/guestLooks");
    // An empty list would let the loop below pass without checking a single look.
    ASSERT_FALSE(looks->assets.empty());
    for (const Asset<Rig>& look : looks->assets) {
        Skeleton& guest = Person(look);
        for (const char* slot : {"head", "hair", "body", "armNear", "forearmFar", "legNear", "legFar"})
            EXPECT_TRUE(guest.ShownIn(slot)) << slot;
        for (const char* name : {"idle", "walk", "lift", "sit", "start_order", "order_yellow", "angry", "happy",
                                 "receiving_order", "receiving_order_hand", "face_normal", "face_angry", "face_happy"})
            EXPECT_TRUE(guest.HasAnimation(name)) << name;
    }
}

TEST_F(PeopleRigsTest, TwoCarriedItemsStayApartWhateverTheBodyDoes) {
    Skeleton& supervisor = Person(Asset<Rig>::Load("rigs/supervisor"));
    // The hold stays on track 1 while the loop changes the body's animation on track 0, so both
    // apply at once.
    supervisor.SetAnimation(1, "hold_both", true);
    for (const char* name : {"idle", "idle2", "walk", "lift", "wrong_order"}) {
        supervisor.SetAnimation(0, name, true);
        for (int step = 0; step < 20; ++step) {
            supervisor.Advance(0.15f);
            // The difference is signed, so hands that cross over fail as well as hands that come
            // too close. Twenty steps of 0.15 sample the motion, not just one pose.
            EXPECT_GT(supervisor.BonePlace("handFar")->origin.x - supervisor.BonePlace("handNear")->origin.x, 56)
                << name;
        }
    }
}

}  // namespace
}  // namespace velmora
