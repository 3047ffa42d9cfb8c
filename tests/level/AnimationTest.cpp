/*
 * Checks the components that play animations and effects and the pools that lend out objects. The
 * fixture registers the component types and writes a small rig with a walk of 1 s and a wave of
 * 0.5 s. The tests then let time pass in steps chosen around these lengths, and look at the
 * current track entry, at callbacks or at what is switched on.
 */
#include "engine/render/ParticleSystem.h"
#include "level/animation/FxAutoDisableWhenDone.h"
#include "level/animation/Pool.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/animation/SpineAnimDecor.h"
#include "support/EngineTest.h"
#include "ui/widgets/MiniPool.h"

namespace velmora {
namespace {

class AnimationTest : public EngineTest {
public:
    AnimationTest() {
        // The types have to be registered before any JSON that names them is loaded, just as the
        // rig below has to be written before the skeleton that uses it.
        Register<SkeletonAnimationController, SpineAnimDecor, FxAutoDisableWhenDone, Pool, MiniPool>();
        content.Write("rigs/toy.json", R"({"bones": {"root": {}},
            "animations": {"walk": {"length": 1}, "wave": {"length": 0.5}}})");
        SceneObject& toy = Make(R"({"Skeleton": {"rig": "rigs/toy"}, "SkeletonAnimationController": {}})");
        skeleton = toy.Get<Skeleton>();
        controller = toy.Get<SkeletonAnimationController>();
    }

    Ref<Skeleton> skeleton;
    Ref<SkeletonAnimationController> controller;
};

TEST_F(AnimationTest, OnlyALoopThatIsCurrentIsNotRestarted) {
    const auto restarts = [&](const char* name, bool isLoop) {
        // A restart shows as a different entry on track 0, even if the animation has the same
        // name.
        const TrackEntryPtr before = skeleton->Current(0);
        controller->PlayAnimation(0, name, isLoop);
        return skeleton->Current(0) != before;
    };
    EXPECT_TRUE(restarts("walk", true));
    // An unknown name leaves both the track and the memory of the current loop as they were, so
    // the same loop is still not restarted after it.
    EXPECT_FALSE(restarts("unknown", false));
    EXPECT_FALSE(restarts("walk", true));
    // Clearing any track, even an empty one, makes the controller forget the current loop, so the
    // next call starts it anew.
    controller->ClearTrack(1);
    EXPECT_TRUE(restarts("walk", true));
    EXPECT_TRUE(restarts("walk", false));
}

TEST_F(AnimationTest, EndIsReportedAfterAPauseButNotAfterAnotherAnimationOnAnyTrack) {
    int ends = 0;
    controller->PlayAnimation(0, "wave", false, 1, [&] { ++ends; });
    controller->PauseAnimation();
    // Twice the length of the wave, so the end would have been reported if the pause did not hold
    // it.
    Play(1);
    EXPECT_EQ(ends, 0);
    controller->ResumeAnimation();
    Play(1);
    EXPECT_EQ(ends, 1);

    controller->PlayAnimation(0, "wave", false, 1, [&] { ++ends; });
    // Starting something on track 1 drops the callback of track 0, although the wave there is not
    // replaced.
    controller->PlayAnimation(1, "walk", true);
    Play(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimationTest, DecorationShowsForOneAnimationAfterEachWait) {
    const Skeleton* decor = Make(R"({"Skeleton": {"rig": "rigs/toy", "enabled": false}, "SpineAnimDecor":
        {"skeletonGraphic": ".", "animToPlay": "walk", "delayTimeMin": 2, "delayTimeMax": 3}})")
                                .Get<Skeleton>();
    Play(0.5f);
    // The half second before the loop keeps the samples away from the moments of change. They fall
    // at 1.5, 2.5, 3.5, 4.5 and 5.5 s and fit a wait of 2 s: shown from 2 to 3 s, and again from 5
    // to 6 s.
    for (const bool isShown : {false, true, false, false, true}) {
        Play(1);
        EXPECT_EQ(decor->IsEnabled(), isShown);
    }
}

TEST_F(AnimationTest, EffectSwitchesItselfOffEachTimeItIsShown) {
    SceneObject& fx = Make(R"({"ParticleSystem": {"duration": 1, "lifetime": 5}, "FxAutoDisableWhenDone": {}})");
    for (int round = 0; round < 2; ++round) {
        fx.SetActive(true);
        // The effect goes off between 0.9 and 1.1 s, so its duration of 1 s counts and not the
        // particles' lifetime of 5 s. The second round shows that switching it on starts the count
        // again.
        Play(0.9f);
        EXPECT_TRUE(fx.IsActive());
        Play(0.2f);
        EXPECT_FALSE(fx.IsActive());
    }
}

TEST_F(AnimationTest, PoolsAreFoundByIdAndTakeBackOnlyTheirOwn) {
    content.Write("templates/cup.json", R"({"name": "cup"})");
    Pool& pools = *Make(R"({"Pool": {"poolList": ["three", "five"]}, "children": [
        {"name": "three", "MiniPool": {"id": 3, "originPrefab": "cup"}},
        {"name": "five", "MiniPool": {"id": 5, "originPrefab": "cup"}}]})")
                       .Get<Pool>();
    SceneObject& stranger = skeleton->Object();
    // No pool has this id, so nothing is made.
    EXPECT_EQ(pools.Spawn(4, {}, &stranger), nullptr);
    SceneObject* cup = pools.Spawn(5, {}, &stranger);
    pools.Despawn(*cup);
    // This object came from no pool, so it must stay active where it is. The cup goes back under
    // its own pool, although it was spawned below another parent.
    pools.Despawn(stranger);
    EXPECT_EQ(cup->Parent()->name, "five");
    EXPECT_TRUE(stranger.IsActive());
}

}  // namespace
}  // namespace velmora
